#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/MainTimeline.h"
#include "platform/device/DeviceClock.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Timer.h"
#include "support/GameTestPlayer.h"
#include "support/LoopbackServer.h"

namespace fetch_rig {

// 2023-11-14 22:13:20 UTC, the device clock of every fetch test.
constexpr double kDeviceMs = 1700000000000.0;
constexpr double kDeviceSeconds = 1700000000.0;

// The game at the hub with no hosts configured, its clock stopped and its
// device clock fixed, beside a loopback server that answers
//   /body/<i>   with bodies[i] (200)
//   /held/<i>   with bodies[i] once the test releases it
//   /status/<n> with status n
struct FetchRig {
    std::vector<std::string> bodies;  // read by the server's threads: outlives it
    testing_support::LoopbackServer server;
    testing_support::GameTestPlayer player;

    explicit FetchRig(std::vector<std::string> answers, std::string platform = "Adobe Windows")
        : bodies(std::move(answers)), player(options(std::move(platform))) {
        using Req = const httplib::Request&;
        using Res = httplib::Response&;
        server.get(R"(/body/(\d+))", [this](Req req, Res res) {
            res.set_content(bodies.at(std::stoul(req.matches[1])), "text/plain");
        });
        server.get(R"(/held/(\d+))", [this](Req req, Res res) {
            server.waitForRelease();
            res.set_content(bodies.at(std::stoul(req.matches[1])), "text/plain");
        });
        server.get(R"(/status/(\d+))", [](Req req, Res res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("no", "text/plain");
        });
        server.start();
        player.runtime().service<platform::DeviceClock>().setFixedTime(kDeviceMs);
        player.runToHub();
        EXPECT_TRUE(settle());
        main().myTimer->stop();
    }

    static testing_support::GameTestPlayer::Options options(std::string platform) {
        testing_support::GameTestPlayer::Options o;
        o.platform = std::move(platform);
        return o;
    }

    longshot::MainTimeline& main() { return player.main(); }
    std::string body(std::size_t i) const { return server.url("/body/" + std::to_string(i)); }
    std::string held(std::size_t i) const { return server.url("/held/" + std::to_string(i)); }
    std::string status(int code) const { return server.url("/status/" + std::to_string(code)); }
    std::string closedPort() const {
        return "http://127.0.0.1:" + std::to_string(testing_support::LoopbackServer::unusedPort()) + "/time";
    }

    platform::HttpClient& client() { return player.runtime().service<platform::HttpClient>(); }

    // Plays frames until every transfer has been delivered, waiting on the
    // sockets between frames; false after two seconds of wall time.
    bool settle() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (client().pending() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client().waitForActivity(20);
            player.advanceFrames(1);
        }
        player.advanceFrames(1);
        return true;
    }

    // A saved game whose last save was `secondsAgo` before the device time;
    // the live-values counter at 0 shows how often time away was applied.
    void savedSecondsAgo(double secondsAgo) {
        main().gameSaved = true;
        main().savedTimeStamp = kDeviceSeconds - secondsAgo;
        main().downloadGameValuesTime = 0;
    }
};

}  // namespace fetch_rig
