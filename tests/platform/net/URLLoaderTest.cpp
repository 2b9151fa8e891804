/*
 * Runs URLLoader against a loopback server and temporary files and compares the whole sequence of
 * its events. LoaderRig ties together the server, a started player and a loader whose listeners
 * write each event as a line of text. A test calls load, then settle, which advances frames until
 * the client has no transfer pending, and then compares the lines. Events are delivered by the
 * frames, so nothing arrives unless a test advances them. The cases cover data formats, failures,
 * loads started from listeners, and cancelling.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/HTTPStatusEvent.h"
#include "platform/events/IOErrorEvent.h"
#include "platform/events/ProgressEvent.h"
#include "platform/net/HttpClient.h"
#include "platform/net/URLLoader.h"
#include "platform/time/TimerFunctions.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"
#include "support/LoopbackServer.h"
#include "support/TempDir.h"
#include "support/TestPlayer.h"

using namespace platform;
using testing_support::LoopbackServer;

namespace {

using Log = std::vector<std::string>;
constexpr const char* kMovie = R"({"symbols":{"MainTimeline":{"frames":1}}})";
// The two escaped bytes are one UTF-8 letter, so the 11 characters take 12 bytes; the progress
// lines expect 12/12.
const std::string kTextBody = "hello w\xC3\xB6rld";

// Strings quoted; long ones only by size.
std::string dump(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::String:
        // Bodies over 64 bytes are shown by size, which keeps a failed comparison of the 1 MiB
        // answer readable.
        return v.asString().size() > 64 ? "<" + std::to_string(v.asString().size()) + " bytes>"
                                        : "\"" + v.asString() + "\"";
    case Value::Kind::Array: {
        std::string out = "[";
        // The text already holds the opening bracket, so a size above 1 means that an item
        // precedes and a comma is due.
        for (const Value& item : v.asArray()) out += (out.size() > 1 ? "," : "") + dump(item);
        return out + "]";
    }
    case Value::Kind::Object: {
        std::string out = "{";
        for (const auto& [key, item] : v.asObject()) out += (out.size() > 1 ? "," : "") + key + ":" + dump(item);
        return out + "}";
    }
    default: return Value::kindName(v.kind());
    }
}

// Just the total time out varies between tests; the one for connecting stays at 2000 ms.
Environment environment(double totalTimeoutMs) {
    Environment env;
    env.settings = std::make_shared<Settings>(
        nlohmann::json{{"net", {{"connectTimeoutMs", 2000}, {"totalTimeoutMs", totalTimeoutMs}}}});
    return env;
}

void text(httplib::Response& res, const std::string& body) {
    res.set_content(body, "text/plain");
}

// Registers the answers the tests ask for. Body lengths matter, because the expected progress
// lines state them in bytes.
void serve(LoopbackServer& server) {
    using Req = const httplib::Request&;
    using Res = httplib::Response&;
    server.get("/text", [](Req, Res res) { text(res, kTextBody); });
    server.get("/empty", [](Req, Res res) { text(res, ""); });
    // The literal is split because a hex escape takes in all hex digits that follow: the "b" of
    // "bom" would otherwise join the last one. The body has 3 + 8 = 11 bytes.
    server.get("/bom", [](Req, Res res) { text(res, "\xEF\xBB\xBF" "bom text"); });
    // A lone 0xE9 byte is not valid UTF-8, so this body can be delivered as binary but not as text
    // or variables.
    server.get("/latin1", [](Req, Res res) { text(res, "caf\xE9"); });
    server.get("/vars", [](Req, Res res) { text(res, "name=J%C3%BCrgen+K&score=10&score=20"); });
    // The second part has no equals sign, which makes the body unreadable as variables.
    server.get("/bad-vars", [](Req, Res res) { text(res, "name=x&oops"); });
    server.get("/missing", [](Req, Res res) {
        res.status = 404;
        text(res, "not here");
    });
    server.get("/broken", [](Req, Res res) { res.status = 500; });
    // This body is exactly as long as the limit and must pass; the next one is a single byte
    // longer and must fail.
    server.get("/exact", [](Req, Res res) { text(res, std::string(HttpClient::kMaxBodyBytes, 'x')); });
    server.get("/big", [](Req, Res res) { text(res, std::string(HttpClient::kMaxBodyBytes + 1, 'x')); });
    server.get("/big-chunked", [](Req, Res res) {
        // No length up front: the client has to stop reading by itself.
        res.set_chunked_content_provider("text/plain", [sent = size_t(0)](size_t, httplib::DataSink& sink) mutable {
            // The stream ends by itself once it is past twice the limit, so it stays finite even
            // for a client that reads on. With chunks of 64 KiB and a limit of 1 MiB that is after
            // 33 chunks.
            if (sent > 2 * HttpClient::kMaxBodyBytes) {
                sink.done();
                return true;
            }
            const std::string chunk(64 * 1024, 'x');
            sent += chunk.size();
            return sink.write(chunk.data(), chunk.size());
        });
    });
    server.get("/redirect", [](Req, Res res) { res.set_redirect("/text"); });
    // The number in the path is the count of redirects still to come: /hop/5 redirects five times
    // before /hop/0 answers with the text.
    server.get(R"(/hop/(\d+))", [](Req req, Res res) {
        const int left = std::stoi(req.matches[1]);
        if (left == 0) text(res, kTextBody);
        else res.set_redirect("/hop/" + std::to_string(left - 1));
    });
    server.get("/agent", [](Req req, Res res) { text(res, req.get_header_value("User-Agent")); });
    // Holds the answer back until the test releases it, which lets frames pass while the request
    // is open.
    server.get("/held", [&server](Req, Res res) {
        server.waitForRelease();
        text(res, "late answer");
    });
}

// A started movie, a loopback server and a loader whose events are logged.
struct LoaderRig {
    // Members are built in this order and destroyed in reverse, so the server is there before the
    // player and the loader and outlives both.
    LoopbackServer server;
    testing_support::TestPlayer player;
    std::shared_ptr<URLLoader> loader = std::make_shared<URLLoader>();
    Log events;
    // Set when the loader already has data during an open, progress or status event; data may
    // appear with COMPLETE at the earliest.
    bool dataBeforeComplete = false;
    // Kept so that remove can pass the very listener that was added.
    std::vector<std::pair<std::string, Listener>> listeners;

    // The listeners capture the address of the rig, so it has to stay where it was built. Routes
    // are registered before the server starts.
    explicit LoaderRig(double totalTimeoutMs = 5000)
        : player(kMovie, nullptr, "MainTimeline", 1, environment(totalTimeoutMs)) {
        serve(server);
        server.start();
        player.start();
        const auto note = [this](std::string line) {
            if (!loader->data().isUndefined()) dataBeforeComplete = true;
            events.push_back(std::move(line));
        };
        listeners = {
            {Event::OPEN, Listener([note](Event&) { note("open"); })},
            {ProgressEvent::PROGRESS,
             Listener([note](Event& e) {
                 // Casting to a reference throws if the event is of another class, so a wrong
                 // event type cannot pass unnoticed.
                 auto& p = dynamic_cast<ProgressEvent&>(e);
                 note("progress " + std::to_string(p.bytesLoaded) + "/" + std::to_string(p.bytesTotal));
             })},
            {HTTPStatusEvent::HTTP_STATUS,
             Listener([note](Event& e) {
                 auto& s = dynamic_cast<HTTPStatusEvent&>(e);
                 note("httpStatus " + std::to_string(s.status) + (s.redirected ? " redirected" : ""));
             })},
            {Event::COMPLETE, Listener([this](Event&) { events.push_back("complete " + dump(loader->data())); })},
            {IOErrorEvent::IO_ERROR,
             Listener([this](Event& e) {
                 auto& io = dynamic_cast<IOErrorEvent&>(e);
                 // By the time the error is heard, any data from an earlier load must be gone.
                 EXPECT_EQ(io.errorID, 2032);
                 EXPECT_TRUE(loader->data().isUndefined());
                 events.push_back("ioError " + io.text);
             })},
        };
        for (const auto& [type, listener] : listeners) loader->addEventListener(type, listener);
    }

    HttpClient& client() { return player.runtime().service<HttpClient>(); }

    // Runs frames until every transfer has been delivered, waiting on the
    // sockets (not sleeping) between frames; false after `maxWallMs`.
    bool settle(int maxWallMs = 2000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxWallMs);
        // Counts transfers and not events, since a cancelled load ends without an event. The count
        // belongs to the client, so loaders other than the rig's own are waited for too.
        while (client().pending() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client().waitForActivity(20);
            player.advanceFrames(1);
        }
        return true;
    }

    // The event list has to be empty beforehand, or the check at the end fails; a test that loads
    // twice with the events of the first already delivered clears it in between.
    void load(const std::string& url, const char* format = URLLoaderDataFormat::TEXT) {
        loader->dataFormat = format;
        loader->load(URLRequest(url));
        EXPECT_TRUE(events.empty()) << "an event fired inside load()";
    }

    // Takes away the rig's own listeners of this type; one that a test added itself stays.
    void remove(const std::string& type) {
        for (const auto& [t, listener] : listeners)
            if (t == type) loader->removeEventListener(type, listener);
    }
};

// Gives the line as the rig logs it, with the "ioError " prefix that its listener puts in front.
std::string streamError(const std::string& url) {
    return "ioError Error #2032: Stream Error. URL: " + url;
}

std::string fileUrl(const std::filesystem::path& path) {
    return "file://" + path.string();
}

TEST(URLLoaderLoad, DeliversEachFormatInALaterFrame) {
    struct Case {
        std::string path;
        const char* format;
        Log expected;
    };
    using F = URLLoaderDataFormat;
    // Progress counts the bytes received, not the characters delivered: the /bom body counts 11 in
    // both formats, though text drops the three leading bytes and binary keeps them. As variables,
    // a plus becomes a space, percent codes are decoded, and a repeated name collects its values
    // in an array. Redirects give one set of events, marked as redirected.
    const std::vector<Case> cases = {
        {"/text", F::TEXT, {"open", "progress 12/12", "httpStatus 200", "complete \"" + kTextBody + "\""}},
        {"/empty", F::TEXT, {"open", "progress 0/0", "httpStatus 200", "complete \"\""}},
        {"/bom", F::TEXT, {"open", "progress 11/11", "httpStatus 200", "complete \"bom text\""}},
        {"/bom", F::BINARY, {"open", "progress 11/11", "httpStatus 200", "complete \"\xEF\xBB\xBF" "bom text\""}},
        {"/latin1", F::BINARY, {"open", "progress 4/4", "httpStatus 200", "complete \"caf\xE9\""}},
        {"/vars", F::VARIABLES,
         {"open", "progress 36/36", "httpStatus 200", "complete {name:\"J\xC3\xBCrgen K\",score:[\"10\",\"20\"]}"}},
        {"/vars", F::TEXT,
         {"open", "progress 36/36", "httpStatus 200", "complete \"name=J%C3%BCrgen+K&score=10&score=20\""}},
        {"/exact", F::BINARY, {"open", "progress 1048576/1048576", "httpStatus 200", "complete <1048576 bytes>"}},
        {"/redirect", F::TEXT,
         {"open", "progress 12/12", "httpStatus 200 redirected", "complete \"" + kTextBody + "\""}},
        {"/hop/5", F::TEXT, {"open", "progress 12/12", "httpStatus 200 redirected", "complete \"" + kTextBody + "\""}},
        {"/agent", F::TEXT, {"open", "progress 8/8", "httpStatus 200", "complete \"Longshot\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " as " + c.format);
        LoaderRig r;
        r.load(r.server.url(c.path), c.format);
        ASSERT_TRUE(r.settle());
        EXPECT_EQ(r.events, c.expected);
        EXPECT_FALSE(r.dataBeforeComplete);
        // After a complete load both counters agree, also for the empty body, where they are 0.
        EXPECT_EQ(r.loader->bytesLoaded(), r.loader->bytesTotal());
    }
}

// A failed load reports neither open nor progress: at most a status, and then the error. The
// status can still be 200, when the answer itself was fine but too long or not readable in the
// chosen format.
TEST(URLLoaderLoad, FailuresClearDataAndReportAStreamError) {
    struct Case {
        std::string path;  // "refused": a port nothing listens on; "ftp": a scheme that is not loaded
        const char* format;
        Log statuses;  // before the IO_ERROR
    };
    using F = URLLoaderDataFormat;
    // /hop/6 needs one redirect more than /hop/5, which loads; the client stops there and reports
    // the 302 it was left with.
    const std::vector<Case> cases = {
        {"/missing", F::TEXT, {"httpStatus 404"}},
        {"/broken", F::BINARY, {"httpStatus 500"}},
        {"refused", F::TEXT, {}},
        {"ftp", F::TEXT, {}},
        {"/big", F::BINARY, {"httpStatus 200"}},
        {"/big-chunked", F::BINARY, {"httpStatus 200"}},
        {"/latin1", F::TEXT, {"httpStatus 200"}},
        {"/latin1", F::VARIABLES, {"httpStatus 200"}},
        {"/bad-vars", F::VARIABLES, {"httpStatus 200"}},
        {"/hop/6", F::TEXT, {"httpStatus 302 redirected"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " as " + c.format);
        LoaderRig r;
        // A successful load comes first so that the loader holds data; otherwise its being cleared
        // by the failure could not be seen.
        r.load(r.server.url("/text"));
        ASSERT_TRUE(r.settle());
        ASSERT_TRUE(r.loader->data().isString());
        // load expects an empty list, so the events of the first load have to go.
        r.events.clear();

        std::string url = r.server.url(c.path);
        if (c.path == "refused") url = "http://127.0.0.1:" + std::to_string(LoopbackServer::unusedPort()) + "/";
        if (c.path == "ftp") url = "ftp://127.0.0.1:" + std::to_string(r.server.port()) + "/";
        r.load(url, c.format);
        ASSERT_TRUE(r.settle());
        Log expected = c.statuses;
        // The error names the address that was asked for, not the one a redirect led to.
        expected.push_back(streamError(url));
        EXPECT_EQ(r.events, expected);
        EXPECT_TRUE(r.loader->data().isUndefined());
    }
}

// The server holds the answer back, so the 150 ms run out first. No status was received, and the
// error is the single event.
TEST(URLLoaderLoad, AnAnswerSlowerThanTheTotalTimeOutFails) {
    LoaderRig r(150);
    r.load(r.server.url("/held"));
    ASSERT_TRUE(r.settle());
    EXPECT_EQ(r.events, Log{streamError(r.server.url("/held"))});
}

TEST(URLLoaderLoad, LocalFilesAnswerWithStatusZero) {
    testing_support::TempDir dir;
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before it is loaded.
    std::ofstream(dir.path() / "good.txt") << "\xEF\xBB\xBFline one";
    struct Case {
        std::string name;
        Log expected;
    };
    // The file has 3 + 8 = 11 bytes, and its leading mark is dropped from the text as for a
    // server's answer. A missing file gives no status event at all, just the error.
    const std::vector<Case> cases = {
        {"good.txt", {"open", "progress 11/11", "httpStatus 0", "complete \"line one\""}},
        {"missing.txt", {streamError(fileUrl(dir.path() / "missing.txt"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoaderRig r;
        r.load(fileUrl(dir.path() / c.name));
        ASSERT_TRUE(r.settle());
        EXPECT_EQ(r.events, c.expected);
    }
}

TEST(URLLoaderLoad, ALoadStartedInsideAnEventArrivesInALaterFrame) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "a.txt") << "a";
    LoaderRig r;
    auto second = std::make_shared<URLLoader>();
    // Minus one means that the event has not come; the checks at the end would then fail.
    int64_t firstFrame = -1, secondFrame = -1;
    r.loader->addEventListener(Event::COMPLETE, Listener([&](Event&) {
        firstFrame = r.player.runtime().clock().frameIndex();
        bool fired = false;
        second->addEventListener(Event::COMPLETE, Listener([&](Event&) {
            fired = true;
            secondFrame = r.player.runtime().clock().frameIndex();
        }));
        second->load(URLRequest(fileUrl(dir.path() / "a.txt")));
        EXPECT_FALSE(fired);
    }));
    r.load(fileUrl(dir.path() / "a.txt"));
    ASSERT_TRUE(r.settle());
    ASSERT_GE(firstFrame, 1);
    // Strictly later: a load begun by a listener must not be answered within the same frame.
    EXPECT_GT(secondFrame, firstFrame);
    EXPECT_EQ(second->data().asString(), "a");
}

TEST(URLLoaderLoad, AnUnhandledStreamErrorIsAnUncaughtError) {
    LoaderRig r;
    r.player.expectUncaughtErrors();
    // Has no listeners, so its error goes unhandled. The rig's loader is not used here, but settle
    // still waits for this one.
    auto bare = std::make_shared<URLLoader>();
    const std::string url = "http://127.0.0.1:" + std::to_string(LoopbackServer::unusedPort()) + "/scores";
    bare->load(URLRequest(url));
    ASSERT_TRUE(r.settle());
    ASSERT_EQ(r.player.runtime().uncaughtErrors().size(), 1u);
    EXPECT_THAT(r.player.runtime().uncaughtErrors()[0],
                testing::HasSubstr("Error #2044: Unhandled ioError:. text=Error #2032: Stream Error. URL: " + url));
}

// In each case the rig may log what came before the loader was closed, destroyed or loaded again,
// and nothing of the abandoned load afterwards, not even an error.
TEST(URLLoaderCancel, AClosedOrDestroyedLoaderHearsNothing) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "a.txt") << "a";
    struct Case {
        const char* name;
        // Receives the rig freshly built and does everything up to the cancelling; the loop then
        // settles and compares.
        std::function<void(LoaderRig&)> act;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"closed at once",
         [](LoaderRig& r) {
             r.load(r.server.url("/text"));
             r.loader->close();
         },
         {}},
        {"destroyed at once",
         [](LoaderRig& r) {
             r.load(r.server.url("/text"));
             r.loader.reset();
         },
         {}},
        {"closed while the answer is on its way",
         [](LoaderRig& r) {
             r.load(r.server.url("/held"));
             // Lets frames pass while the server holds the answer; the next line makes sure that
             // the transfer is still open when the loader is closed.
             r.player.advanceFrames(5);
             ASSERT_EQ(r.client().pending(), 1u);
             r.loader->close();
             r.server.release();
         },
         {}},
        {"destroyed with its answer waiting for the next frame",
         [&dir](LoaderRig& r) {
             // Starting the load from a timer places it inside a frame, so that the answer can be
             // ready but undelivered when advanceFrames returns.
             setTimeout(Callback([&r, &dir] { r.loader->load(URLRequest(fileUrl(dir.path() / "a.txt"))); }), 0);
             r.player.advanceFrames(1);  // the file is read in this idle step and handed over in the next
             ASSERT_EQ(r.client().pending(), 1u);
             r.loader.reset();
         },
         {}},
        {"closed by an OPEN listener",
         [](LoaderRig& r) {
             // The rig's own OPEN listener was added earlier and runs first, so "open" is logged
             // before this one closes the loader. Progress, status and completion must then stay
             // away.
             r.loader->addEventListener(Event::OPEN, Listener([&r](Event&) { r.loader->close(); }));
             r.load(r.server.url("/text"));
         },
         {"open"}},
        {"loaded again before the first answer",
         [](LoaderRig& r) {
             r.load(r.server.url("/held"));
             // The second load replaces the first, so releasing the held answer adds no events.
             r.load(r.server.url("/text"));
             r.server.release();
         },
         {"open", "progress 12/12", "httpStatus 200", "complete \"" + kTextBody + "\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoaderRig r;
        // A failed ASSERT inside the function leaves just that function, so the checks below run
        // in any case.
        c.act(r);
        ASSERT_TRUE(r.settle());
        // Two more frames give an event that comes late the chance to show up.
        r.player.advanceFrames(2);
        EXPECT_EQ(r.events, c.expected);
        EXPECT_EQ(r.client().pending(), 0u);
    }
}

TEST(URLLoaderCancel, AnAnswerPastTheGameGuardIsHarmless) {
    LoaderRig r;
    // The game's own guard: give up after 3000 ms of play and stop listening for COMPLETE.
    setTimeout(Callback([&r] {
                   r.events.push_back("guard");
                   r.remove(Event::COMPLETE);
               }),
               3000);
    r.load(r.server.url("/held"));
    // At 20 ms a frame, 150 frames make up the 3000 ms of play after which the guard fires. The
    // server has not answered yet, so the guard is the one entry.
    r.player.advanceFrames(150);
    EXPECT_EQ(r.events, Log{"guard"});

    r.server.release();
    ASSERT_TRUE(r.settle());
    // Just the COMPLETE listener was removed, so the other events are still logged when the answer
    // comes.
    EXPECT_EQ(r.events, (Log{"guard", "open", "progress 11/11", "httpStatus 200"}));
    // The data is stored whether or not anything listens for COMPLETE.
    EXPECT_EQ(r.loader->data().asString(), "late answer");
}

}  // namespace
