/*
 * Checks that SharedLibrary opens a library by name, binds its functions to typed pointers and
 * gives the reason for a failure in a string the caller passes. The C library stands for one that
 * is present and a made-up name for one that is not, while loadOnce() is tried with a table whose
 * callback cannot succeed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/os/SharedLibrary.h"

namespace platform {
namespace {

struct LibcCalls {
    decltype(&::strlen) length = nullptr;
    decltype(&::strlen) missing = nullptr;
};

TEST(SharedLibrary, OpensOnFirstUseAndNamesWhatIsMissing) {
    std::string why;
    EXPECT_EQ(SharedLibrary::open("liblongshot-not-installed.so.1", why), nullptr);
    EXPECT_NE(why.find("liblongshot-not-installed.so.1"), std::string::npos) << why;

    why.clear();
    const SharedLibrary* libc = SharedLibrary::open("libc.so.6", why);
    ASSERT_NE(libc, nullptr) << why;
    EXPECT_EQ(SharedLibrary::open("libc.so.6", why), libc) << "opened once, then shared";

    LibcCalls calls;
    ASSERT_TRUE(libc->bind(calls.length, "strlen", why));
    EXPECT_EQ(calls.length("longshot"), 8u);
    EXPECT_FALSE(libc->bind(calls.missing, "longshot_no_such_call", why));
    // The pointer started out null and must still be null after the failed bind.
    EXPECT_EQ(calls.missing, nullptr);
    EXPECT_EQ(why, "libc.so.6: no longshot_no_such_call");
}

TEST(SharedLibrary, ATableThatCannotBeBoundStaysMissingWithTheSameReason) {
    struct Incomplete {
        decltype(&::strlen) call = nullptr;
    };
    // Counts the runs of the callback: the second loadOnce() must give null and the first reason
    // without trying to bind again.
    int attempts = 0;
    const auto bindAll = [&attempts](const SharedLibrary& library, Incomplete& table, std::string& why) {
        ++attempts;
        return library.bind(table.call, "longshot_no_such_call", why);
    };
    std::string first, second;
    EXPECT_EQ(SharedLibrary::loadOnce<Incomplete>("libc.so.6", bindAll, first), nullptr);
    EXPECT_EQ(SharedLibrary::loadOnce<Incomplete>("libc.so.6", bindAll, second), nullptr);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(first, "libc.so.6: no longshot_no_such_call");
    EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace platform
