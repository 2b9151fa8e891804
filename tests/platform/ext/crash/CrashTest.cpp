/*
 * Runs real crashes in child processes and checks what the next run can learn about them. Movie
 * starts a player over a data folder, and the calls on Exceptions and FirebaseCrashlytics then act
 * on that movie's crash service. The marker crash-marker.txt in the folder carries a crash from
 * the run that died to the next one, so each case gets a folder of its own. One test makes the
 * marker by crashing, two plant it by hand before the movie starts, and the last puts a scripted
 * double in place so that nothing crashes.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ext/crash/CrashDouble.h"
#include "platform/ext/crash/CrashService.h"
#include "platform/ext/crash/DesktopCrashReporter.h"
#include "platform/ext/crash/Exceptions.h"
#include "platform/ext/crash/FirebaseCrashlytics.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestPlayer.h"
#include "support/ReadFile.h"

using namespace platform;
using testing_support::TempDir;
using testing_support::TestPlayer;

namespace {

// The tests need a running player and no content, so one symbol with a single frame is enough.
// Movie passes the same symbol name to TestPlayer.
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";

// Uses the system clock because the results are compared with timestamps written by another
// process, in milliseconds since the epoch.
std::int64_t wallNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The default settings are an empty object, not a null value, so Settings is handed an object even
// when a case sets nothing.
Environment environment(const std::string& dataDir, nlohmann::json settings = nlohmann::json::object()) {
    Environment env;
    env.dataDir = dataDir;
    env.settings = std::make_shared<Settings>(std::move(settings));
    return env;
}

// One run of the game: the player starts in the constructor, and the end of the scope ends the
// run. Two of these, one after the other over the same folder, stand for two launches.
struct Movie {
    TestPlayer player;
    explicit Movie(const Environment& env) : player(kMovie, nullptr, "MainTimeline", 1, env) { player.start(); }
    CrashService& service() { return player.runtime().service<CrashService>(); }
};

// Runs `body` in a child process and returns how the child ended. The child
// never comes back into the test; it leaves no core dump.
int statusOfChild(const std::function<void()>& body) {
    // The child gets a copy of the stdio buffers, so text still waiting in them could be printed
    // twice. They are emptied before the fork.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_DUMPABLE, 0);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        // An exception must not unwind into the test framework's copy inside the child. Both ways
        // out use _exit, which skips exit handlers and static destructors, and both give a normal
        // exit that WIFSIGNALED reports as false.
        try {
            body();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    // waitpid fails when a signal interrupts it, so the wait is taken up again until status has
    // been filled in.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    // This is the raw wait status, to be taken apart with WIFSIGNALED and WTERMSIG; it is not an
    // exit code.
    return status;
}

// An address in the unmapped first page (not null, which the sanitizers catch first).
int* volatile nowhere = reinterpret_cast<int*>(std::uintptr_t{64});

}  // namespace

TEST(CrashDesktop, FatalSignalLeavesAReportForTheNextRun) {
    struct Case {
        const char* what;
        int signal;
        const char* name;
        std::function<void()> crash;
    };
    // Each crash function runs in the child once its movie has started. Between them they cover
    // three ways in: the uncaught exception handler, enabled collection, and forceCrash with
    // neither call made first.
    const std::vector<Case> cases = {
        {"handler, raised SIGSEGV", SIGSEGV, "SIGSEGV",
         [] {
             Exceptions::service().setUncaughtExceptionHandler();
             ::raise(SIGSEGV);
         }},
        {"handler, invalid write", SIGSEGV, "SIGSEGV",
         [] {
             // A real fault, not a raised signal. The pointer is volatile, so the compiler has to
             // load it at run time and cannot reason about the address beforehand.
             Exceptions::service().setUncaughtExceptionHandler();
             *nowhere = 1;
         }},
        {"collection, SIGBUS", SIGBUS, "SIGBUS",
         [] {
             FirebaseCrashlytics::service().enableCollection();
             ::raise(SIGBUS);
         }},
        {"handler, SIGFPE", SIGFPE, "SIGFPE",
         [] {
             Exceptions::service().setUncaughtExceptionHandler();
             ::raise(SIGFPE);
         }},
        {"handler, SIGILL", SIGILL, "SIGILL",
         [] {
             Exceptions::service().setUncaughtExceptionHandler();
             ::raise(SIGILL);
         }},
        {"handler, abort()", SIGABRT, "SIGABRT",
         [] {
             Exceptions::service().setUncaughtExceptionHandler();
             std::abort();
         }},
        {"forceCrash, no handler installed", SIGABRT, "SIGABRT", [] { FirebaseCrashlytics::service().forceCrash(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::filesystem::path marker = dir.path() / "crash-marker.txt";
        const std::int64_t before = wallNowMs();
        // The movie is made inside the child, so the crash happens with a live player and its
        // destructor never runs. If the crash function returned, the child would exit with 0 and
        // the signal check below would fail.
        const int status = statusOfChild([&] {
            Movie movie(environment(dir.str()));
            c.crash();
        });
        const std::int64_t after = wallNowMs();
        // The process still dies of the signal.
        ASSERT_TRUE(WIFSIGNALED(status)) << "child status " << status;
        EXPECT_EQ(WTERMSIG(status), c.signal);
        ASSERT_TRUE(std::filesystem::exists(marker));

        {
            // The parent now plays the next launch over the folder the dead child left behind.
            Movie movie(environment(dir.str()));
            ASSERT_TRUE(Exceptions::isSupported());
            ASSERT_TRUE(Exceptions::service().hasPendingException());
            // Passing false reads the report and leaves the marker in place; the call without an
            // argument further down purges it.
            const auto kept = Exceptions::service().getPendingException(false);
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->name, c.name);
            EXPECT_EQ(kept->reason, "signal " + std::to_string(c.signal));
            // Both limits were taken around the child's life and before this read, so the
            // timestamp has to be the time of the crash and not the time of loading.
            EXPECT_GE(kept->timestamp, before);
            EXPECT_LE(kept->timestamp, after);
            // The report is the marker's text byte for byte. The file has to be compared here,
            // while it still exists.
            EXPECT_EQ(kept->report, testing_support::readFile(marker));
            EXPECT_NE(kept->report.find(std::string("signal: ") + c.name), std::string::npos);

            // Purging hands it over once more and deletes it.
            EXPECT_TRUE(Exceptions::service().hasPendingException());
            const auto purged = Exceptions::service().getPendingException();
            ASSERT_TRUE(purged);
            EXPECT_EQ(purged->report, kept->report);
            EXPECT_FALSE(Exceptions::service().hasPendingException());
            EXPECT_FALSE(Exceptions::service().getPendingException());
            EXPECT_FALSE(std::filesystem::exists(marker));
        }
        // A third launch shows that the purge outlasts the run that made it, and that a run ending
        // normally leaves no marker.
        Movie next(environment(dir.str()));
        EXPECT_FALSE(Exceptions::service().hasPendingException());
    }
}

TEST(CrashDesktop, MarkerIsReadOnlyWhenSupportedAndAlwaysCountsAsACrash) {
    struct Case {
        const char* what;
        std::string marker;
        nlohmann::json settings;
        bool pending;
        std::string name;
        std::string reason;
    };
    // Each line feeds one field: the name becomes SIGSEGV, the reason "signal 11" is built from
    // the number, and the timestamp is 1700000000123.
    const std::string good = "signal: SIGSEGV\nnumber: 11\ntime: 1700000000123\n";
    const std::vector<Case> cases = {
        {"well formed", good, nlohmann::json::object(), true, "SIGSEGV", "signal 11"},
        {"torn", "signal: SIGSEGV\nnumb", nlohmann::json::object(), true, "unknown", "unreadable crash marker"},
        {"empty", "", nlohmann::json::object(), true, "unknown", "unreadable crash marker"},
        {"time not digits", "signal: SIGBUS\nnumber: 7\ntime: soon\n", nlohmann::json::object(), true, "unknown",
         "unreadable crash marker"},
        {"unsupported", good, {{"crash", {{"supported", false}}}}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::ofstream(dir.path() / "crash-marker.txt", std::ios::binary) << c.marker;
        Movie movie(environment(dir.str(), c.settings));
        // Support is what decides here, so pending serves as the expected value for both: the one
        // case without a pending report is the one with support switched off.
        EXPECT_EQ(Exceptions::isSupported(), c.pending);
        EXPECT_EQ(Exceptions::service().hasPendingException(), c.pending);
        const auto report = Exceptions::service().getPendingException();
        ASSERT_EQ(report.has_value(), c.pending);
        if (!report) continue;
        EXPECT_EQ(report->name, c.name);
        EXPECT_EQ(report->reason, c.reason);
        EXPECT_EQ(report->report, c.marker);
        // A marker that cannot be read has no usable time, so the report only has to carry some
        // positive one. The torn marker does contain SIGSEGV but is expected as "unknown", and so
        // takes the second branch.
        if (c.name == "SIGSEGV") EXPECT_EQ(report->timestamp, 1700000000123);
        else EXPECT_GT(report->timestamp, 0);
    }
}

// Whatever stands at the marker's name is looked at without waiting on it or
// reading it whole: anything but a small regular file counts as an unreadable
// marker, and purging removes it.
TEST(CrashDesktop, AMarkerThatIsNotASmallFileIsAnUnknownCrashFoundAtOnce) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& path);
        const char* why;
    };
    // Each entry would trip a plain read in its own way: a pipe without a writer blocks on
    // opening, /dev/zero never ends, the sparse file would fill 2 GiB of memory, and a folder has
    // no bytes to read.
    const Case cases[] = {
        {"a named pipe", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "named pipe"},
        {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
         "symbolic link"},
        {"a sparse file of 2 GiB",
         [](const std::filesystem::path& p) {
             // resize_file needs an existing file, so an empty one is created first.
             std::ofstream(p).close();
             // 2 << 30 is 2147483648, the size expected in the log. The wide type is needed
             // because that value does not fit a 32-bit int.
             std::filesystem::resize_file(p, std::uintmax_t(2) << 30);
         },
         "2147483648 bytes"},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::filesystem::path marker = dir.path() / "crash-marker.txt";
        c.make(marker);
        testing_support::LogCapture log;
        Movie movie(environment(dir.str()));
        const auto report = Exceptions::service().getPendingException();
        ASSERT_TRUE(report);
        EXPECT_EQ(report->name, "unknown");
        EXPECT_EQ(report->report, "");
        EXPECT_TRUE(log.mentions(c.why)) << log.text();
        // symlink_status looks at the link itself. A plain exists would follow it to /dev/zero and
        // report true or false for the wrong file.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(marker))) << "purged";
    }
}

TEST(CrashDouble, HandsOverTheScriptedReportAndRecordsCalls) {
    TempDir dir;
    Movie movie(environment(dir.str()));
    auto fake = std::make_shared<CrashDouble>();
    fake->pending = ExceptionReport{1234, "NullPointer", "boom", "at Mission.update"};
    movie.service().setBackend(fake);
    // desktop() gives a null pointer once another backend is in place.
    EXPECT_EQ(movie.service().desktop(), nullptr);

    FirebaseCrashlytics::service().enableCollection();
    Exceptions::service().setUncaughtExceptionHandler();
    ASSERT_TRUE(Exceptions::service().hasPendingException());
    EXPECT_EQ(Exceptions::service().getPendingException(false)->reason, "boom");
    const auto report = Exceptions::service().getPendingException();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->timestamp, 1234);
    EXPECT_EQ(report->name, "NullPointer");
    EXPECT_EQ(report->report, "at Mission.update");
    EXPECT_FALSE(Exceptions::service().hasPendingException());
    FirebaseCrashlytics::service().forceCrash();  // recorded, nothing crashes

    // Only calls that act are recorded: the hasPendingException queries leave no entry, and the
    // two reads are told apart by keep and purge.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"enableCollection", "setUncaughtExceptionHandler",
                                                     "getPendingException keep", "getPendingException purge",
                                                     "forceCrash"}));
    // Support is asked of the backend at each call, so a change made after setBackend shows at
    // once.
    fake->supported = false;
    EXPECT_FALSE(FirebaseCrashlytics::isSupported());
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "crash-marker.txt"));
}
