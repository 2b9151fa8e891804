/*
 * Gives the tween tests a small running movie with a hand-driven clock and a log of callbacks
 * stamped with its frame number.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/player/Create.h"
#include "support/TestPlayer.h"

namespace tween_test {

// A one-frame movie: frame k of the test runs at k × 20 ms.
struct Movie {
    testing_support::TestPlayer player{R"({"symbols":{"MainTimeline":{"frames":1},"Strip":{"frames":10}}})"};
    Movie() { player.start(); }
    void frames(int n = 1) { player.advanceFrames(n); }
    int frame() { return int(player.runtime().clock().frameIndex()); }
    std::shared_ptr<platform::Sprite> sprite(double x = 0, double y = 0) {
        auto s = platform::create<platform::Sprite>();
        s->setX(x);
        s->setY(y);
        return s;
    }
};

// What happened, as "name@frame" lines.
struct Journal {
    std::vector<std::string> lines;
    Movie* movie = nullptr;
    // The callback keeps a pointer to this Journal, so the Journal must stay in place while a
    // tween can still call it. The frame is read when the callback runs, not here.
    platform::Callback note(std::string name) {
        return platform::Callback([this, name] { lines.push_back(name + "@" + std::to_string(movie->frame())); });
    }
    // The "@" is part of the searched prefix, so counting "newer" does not also count "newerX@10".
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.rfind(name + "@", 0) == 0) ++n;
        return n;
    }
};

}  // namespace tween_test
