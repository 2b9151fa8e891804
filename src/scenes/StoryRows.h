#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/MainTimeline.h"
#include "scenes/SceneTable.h"
#include "scenes/mission_holder_209.h"

namespace longshot::story {

// Short rows for the story scenes' tables.

// A generic person placed by placeTarget; `isGeneric` is written with the
// roles. The rest keeps placeTarget's defaults unless a setter changes it.
struct Person {
    SceneActor a;

    Person(std::string name, int x, int y, double scale, int depth, std::string idle, std::string hat,
           std::string face) {
        a.name = std::move(name);
        a.x = x;
        a.y = y;
        a.scale = scale;
        a.depth = depth;
        a.idle = std::move(idle);
        a.hat = std::move(hat);
        a.face = std::move(face);
        a.generic = true;
    }
    Person& dies(std::string death) { return a.death = std::move(death), *this; }
    Person& reacts(std::string react) { return a.react = std::move(react), *this; }
    Person& walks(std::string walk) { return a.walk = std::move(walk), *this; }
    Person& armed(std::string weapon) {
        a.weapon = std::move(weapon);
        a.prop = "";  // armed persons carry no prop
        return *this;
    }
    Person& holds(std::string prop) { return a.prop = std::move(prop), *this; }
    Person& runsTo(int x, int y) {
        a.reactX = x;
        a.reactY = y;
        return *this;
    }
    Person& facesLeft() { return a.direction = "left", *this; }
    Person& staysAfterWalks() { return a.escapeOnReactComplete = false, *this; }
    Person& role(std::string r) { return a.role = std::move(r), *this; }
    Person& runs(std::string direction) { return a.runDirection = std::move(direction), *this; }
    operator SceneActor() const { return a; }  // NOLINT: rows convert in the tables
};

// A special actor placed by class name.
inline SceneActor special(std::string name, std::string className, int x, int y, double scale, int depth,
                          std::optional<std::string> role = std::nullopt) {
    SceneActor a;
    a.name = std::move(name);
    a.placedBy = Placement::PlaceNoGenTarget;
    a.className = std::move(className);
    a.x = x;
    a.y = y;
    a.scale = scale;
    a.depth = depth;
    a.role = std::move(role);
    return a;
}

// An actor drawn on the scene frame: the row only carries its role.
inline SceneActor onTimeline(std::string name, std::optional<std::string> role = std::nullopt) {
    SceneActor a;
    a.name = std::move(name);
    a.placedBy = Placement::Timeline;
    a.role = std::move(role);
    return a;
}

inline SceneMove walk(unsigned MainTimeline::*field, double delayMs, std::string actor, int x, int y,
                      std::string endIdle) {
    return SceneMove{field, delayMs, std::move(actor), x, y, "walk", std::move(endIdle)};
}

inline RecordTest dead(std::string actor) { return {std::move(actor), "isDead"}; }
inline RecordTest deadByAccident(std::string actor) { return {std::move(actor), "isDead2"}; }
inline RecordTest escaped(std::string actor) { return {std::move(actor), "isEscaped"}; }

inline RuleTest success(std::vector<RecordTest> all) { return RuleTest{.all = std::move(all), .result = "success"}; }
inline RuleTest fail(std::vector<RecordTest> all) { return RuleTest{.all = std::move(all), .result = "fail"}; }

// The usual rule of a single target: dead wins, escaped loses.
inline std::vector<RuleTest> killOrLose(const std::string& target) {
    return {success({dead(target)}), fail({escaped(target)})};
}
// An accident is the only win: a plain kill or an escape loses.
inline std::vector<RuleTest> accidentOrLose(const std::string& target) {
    return {success({deadByAccident(target)}), fail({dead(target)}), fail({escaped(target)})};
}

// The scene staged on the mission's holder when it is a `S`, else null: time-outs
// and listeners reach their scene through this, never through a pointer kept
// from the staging (the scene may be gone when they fire).
template <class S>
S* currentScene() {
    auto* holder = dynamic_cast<mission_holder_209*>(MainTimeline::root().missionHolder());
    return holder ? dynamic_cast<S*>(holder->scene()) : nullptr;
}

}  // namespace longshot::story
