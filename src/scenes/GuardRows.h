#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "scenes/SceneTable.h"

namespace longshot {

// A rifle guard of the guard scenes: the guard states, no prop (an empty
// prop id) and the rifle beside him; a target, generic.
inline SceneActor guardRow(std::string name, int x, int y, double scale, int depth, std::string hat,
                           std::string face, std::string react, std::string direction = "right",
                           std::string weapon = "ak47") {
    return {.name = std::move(name),
            .x = x,
            .y = y,
            .scale = scale,
            .depth = depth,
            .idle = "guardIdle",
            .hat = std::move(hat),
            .face = std::move(face),
            .death = "guardDeathStanding",
            .react = std::move(react),
            .walk = "guardWalk",
            .weapon = std::move(weapon),
            .prop = "",
            .direction = std::move(direction),
            .role = "target",
            .generic = true};
}

// A guard's patrol leg: a walk that ends standing guard.
inline SceneMove patrolLeg(unsigned MainTimeline::*field, double delayMs, std::string actor, int x, int y) {
    return {.field = field, .delayMs = delayMs, .actor = std::move(actor), .toX = x, .toY = y,
            .endIdle = "guardIdle"};
}

// Every named actor's record says dead.
inline std::vector<RecordTest> allDead(std::initializer_list<const char*> names) {
    std::vector<RecordTest> tests;
    for (const char* name : names) tests.push_back({name, "isDead"});
    return tests;
}

}  // namespace longshot
