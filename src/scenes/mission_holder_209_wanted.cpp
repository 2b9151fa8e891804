// The wanted mission: a scene built at run time from the rows the hub
// prepared (people and props of one of the wanted layouts) over the layout's
// picture. One of the people is the wanted target; some walk off to another
// spot after a random delay.
#include <cmath>

#include "actors/genericTarget.h"
#include "classes/PerformanceHub.h"
#include "core/MainTimeline.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/player/Log.h"
#include "platform/player/Math.h"
#include "platform/player/Runtime.h"
#include "platform/value/Convert.h"
#include "platform/value/ValueArray.h"
#include "scenes/MissionScenes.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

using platform::Convert;

// Stages a mission whose cast is known only at run time, so this table carries just a label and an
// objective, and WantedScene does the rest in its hooks. afterSetup copies the rows and layout
// number from MainTimeline, then places the picture, people and props. afterPlacing installs the
// callbacks that mark roles and judge the result. What joins these steps is targetID: placePerson
// stores it, and assignRoles and check read it.
const SceneTable& wantedTable() {
    static const SceneTable table = {.label = "wanted_mission", .setup = {.objective = "generic"}};
    return table;
}

// The frame's edge clips, raised above everything placed, in this order.
constexpr const char* kEdgeClips[] = {"blackSquare_top", "blackSquare_bottom", "blackSquare_right",
                                      "blackSquare_left", "fadeFG_top",         "fadeFG_bottom",
                                      "fadeFG_right",     "fadeFG_left"};

// The instance name of the n-th person placed: "T1", "T2", ... Appended
// rather than prefixed: "T" + the number trips a false -Wrestrict in GCC 12
// release builds.
std::string wantedTargetName(std::size_t n) {
    std::string name = "T";
    name += std::to_string(n);
    return name;
}

// Keeps its run-time state in members that afterSetup resets, since the shared table is constant.
// Placing has to come before assignRoles and check, which depend on the names and targetID it
// produces.
class WantedScene : public MissionScene {
public:
    WantedScene() : MissionScene(wantedTable()) {}

    // The scene's state, set anew by every wanted mission.
    Value allObjectsSceneArray;
    double MNR = 0;
    // Upper bound of the random delay before someone walks off.
    int randomTimeSpan = 15000;
    int randomMoveChanceNr = 0;
    // Number of people placed so far, which is also the number in the latest name.
    int targetNr = 0;
    double randomTime = 0;
    // Stays empty until a row marked isTarget is placed; empty means there is no one to judge.
    std::string targetID;
    std::shared_ptr<platform::DisplayObject> sceneObjectMc;

protected:
    // Without a valid layout the picture and ambience are left out, but the rows are still placed.
    void afterSetup(mission_holder_209& holder) override {
        MainTimeline& main = MainTimeline::root();
        if (main.performanceHub) {
            main.performanceHub->startLatencyCheck("WANTED MISSION LANDING");
            main.performanceHub->startLatencyCheck("WANTED MISSION START");
        }
        allObjectsSceneArray = main.allObjectsSceneArray;
        MNR = main.MNR;
        randomTimeSpan = 15000;
        randomMoveChanceNr = 0;
        // The count must restart at zero because names are made from it: the first person has to
        // be T1 again.
        targetNr = 0;
        randomTime = 0;
        targetID.clear();

        const Value layout = this->layout(main);
        showBackground(holder, main, layout);
        placeAllObjects(holder);
        if (layout.isObject()) main.playSound(layout.get("ambience").toString());
        // Comes last, since people and props added after it would cover the frame's edges.
        setFGIndexTop(holder);
    }

    // Both lambdas capture this, so the holder may call them only while the scene exists.
    void afterPlacing(mission_holder_209& holder) override {
        holder.checkWinningCondition = [this] { check(); };
        holder.setGenericTargetStates = [this] { assignRoles(); };
    }

    void afterIgnition(mission_holder_209&) override {
        MainTimeline& main = MainTimeline::root();
        if (main.performanceHub) main.performanceHub->finishLatencyCheck("WANTED MISSION LANDING");
    }

private:
    // The layout of `MNR`; null (and logged) when there is none.
    Value layout(MainTimeline& main) const {
        const double index = MNR;
        const std::size_t count = main.wantedScenesArray.isArray() ? main.wantedScenesArray.asArray().size() : 0;
        // The number is a double, so it is checked before the cast to an index. With three layouts
        // 0, 1 and 2 pass, while 3, -1, 1.5 and NaN are refused; a list that is not an array
        // counts as zero, which refuses every number.
        if (std::isnan(index) || index < 0 || index != std::floor(index) || index >= double(count)) {
            main.log("wanted scene: no layout " + Convert::numberToString(index));
            platform::Log::warning("wanted scene: no layout " + Convert::numberToString(index) + " to stage");
            return Value::null();
        }
        return main.wantedScenesArray.at(std::size_t(index));
    }

    void showBackground(mission_holder_209& holder, MainTimeline& main, const Value& layout) {
        auto* bgHolder = holder.getChildByName("bg0_holder");
        auto* container = bgHolder ? bgHolder->asContainer() : nullptr;
        std::shared_ptr<platform::DisplayObject> picture = layout.isObject() ? main.wantedSceneBackground(layout)
                                                                             : nullptr;
        if (!container || !picture) {
            // A missing layout was already logged by layout(), so a warning is given only when the
            // layout exists but its picture or holder does not.
            if (layout.isObject())
                platform::Log::warning("wanted scene: the picture " + layout.get("bgBD").toString() +
                                       " or the frame's bg0_holder is missing");
            return;
        }
        container->addChild(picture);
    }

    void placeAllObjects(mission_holder_209& holder) {
        MainTimeline& main = MainTimeline::root();
        main.setCrashTags("placeAllObjects");
        if (!allObjectsSceneArray.isArray()) {
            main.log("wanted scene: no rows to place");
            platform::Log::warning("wanted scene: the rows to place are not a list");
            return;
        }
        // Rows are handled in list order, which fixes the numbering of the people; a row of
        // neither type is skipped.
        for (const Value& row : allObjectsSceneArray.asArray()) {
            const std::string type = row.get("type").toString();
            if (type == "target") placePerson(holder, main, row);
            else if (type == "object") placeProp(holder, main, row);
        }
    }

    void placePerson(mission_holder_209& holder, MainTimeline& main, const Value& row) {
        main.log("PLACE A TARGET");
        // Raised before the name is made, so numbering starts at T1, as assignRoles expects.
        targetNr += 1;
        const std::string name = wantedTargetName(std::size_t(targetNr));
        const auto text = [&](const char* field) { return row.get(field).toString(); };
        const auto whole = [&](const char* field) { return row.get(field).toInt(); };
        holder.placeTarget(name, whole("x"), whole("y"), row.get("scale").toNumber(), -1, text("idleID"),
                           text("hatID"), text("faceID"), text("deathID"), text("reactID"), text("walkID"),
                           whole("reactX"), whole("reactY"), text("direction"), true, "none", "none");
        // If several rows are marked, the last one wins, because each overwrites both the looks
        // and targetID.
        if (Value::looseEquals(row.get("isTarget"), true)) {
            main.target_looksIDObject.set("hat", text("hatID"));
            main.target_looksIDObject.set("face", text("faceID"));
            targetID = name;
        }
        // A row with mustMove set skips both the same-spot test and the roll below.
        bool walks = Value::looseEquals(row.get("mustMove"), true);
        if (!walks) {
            // Both coordinates must match: a goal that differs only in y still goes on to the
            // roll.
            if (Value::looseEquals(row.get("moveX"), row.get("x")) && Value::looseEquals(row.get("moveY"), row.get("y"))) {
                main.log("don't fucking move");
                return;
            }
            // Cutting off the fraction gives 0 to 99, so half the values lead to a walk: 0.499
            // becomes 49 and stays, 0.5 becomes 50 and walks.
            randomMoveChanceNr = Convert::toInt32(platform::Math::random() * 100);
            walks = randomMoveChanceNr >= 50;
        }
        if (!walks) return;
        // Spreads the departures from 0 up to the time span: a random 0.4 gives 6000 of 15000.
        randomTime = platform::Math::random() * randomTimeSpan;
        main.myTimeout1 = main.setMissionTimeout(
            main.moveTarget_timeout(name, whole("moveX"), whole("moveY"), "walk", text("endMoveIdleID")), randomTime);
    }

    // Props carry the name from their row and leave targetNr alone, so they make no gaps in the
    // numbering of the people.
    void placeProp(mission_holder_209& holder, MainTimeline& main, const Value& row) {
        const std::string name = row.get("name").toString();
        main.log("PLACE AN OBJECT: " + name);
        sceneObjectMc = platform::Runtime::current().createSymbol("generic_objects_holder");
        holder.addChild(sceneObjectMc);
        // objectID picks the frame that shows this prop; a symbol that is not a movie clip has no
        // frames to choose from and is left as it is.
        if (auto* clip = sceneObjectMc->asMovieClip()) clip->gotoAndStop(row.get("objectID").toString());
        sceneObjectMc->setName(name);
        sceneObjectMc->setX(row.get("x").toNumber());
        sceneObjectMc->setY(row.get("y").toNumber());
    }

    // Each clip found is moved to the highest index in turn, so the last in the list, fadeFG_left,
    // ends on top and the listed order is kept. Clips the frame lacks are skipped.
    void setFGIndexTop(mission_holder_209& holder) {
        MainTimeline::root().setCrashTags("setFGIndexTop");
        for (const char* name : kEdgeClips)
            if (platform::DisplayObject* edge = holder.getChildByName(name))
                holder.setChildIndex(edge, holder.numChildren() - 1);
    }

    // Runs through the holder's setGenericTargetStates callback. It rebuilds the names T1 up to
    // the size of targetArray, so it relies on people being numbered without gaps, and marks each
    // record found as generic.
    void assignRoles() {
        MainTimeline& main = MainTimeline::root();
        main.setCrashTags("setGenericTargetStates");
        const std::size_t count = main.targetArray.isArray() ? main.targetArray.asArray().size() : 0;
        for (std::size_t i = 1; i <= count; ++i) {
            const Value record = main.ObjectTargets.get(wantedTargetName(i));
            if (record.isObject()) record.set("isGeneric", true);
            // Start timing ends with the last name, whether or not that record was found; with no
            // targets the loop never gets here.
            if (i == count && main.performanceHub) main.performanceHub->finishLatencyCheck("WANTED MISSION START");
        }
        // Rows without a wanted person leave no target to mark.
        if (targetID.empty()) {
            main.log("wanted scene: no row marks the wanted target");
            return;
        }
        const Value record = main.ObjectTargets.get(targetID);
        if (record.isObject()) record.set("targetType", "target");
    }

    // Runs through the holder's checkWinningCondition callback. Death is tested first, so a target
    // both dead and escaped counts as success; if neither holds, missionResult keeps its value.
    void check() {
        MainTimeline& main = MainTimeline::root();
        main.setCrashTags("checkWinningCondition");
        if (targetID.empty()) return;
        if (recordSays(main, {targetID, "isDead"})) main.missionResult = "success";
        else if (recordSays(main, {targetID, "isEscaped"})) main.missionResult = "fail";
    }
};

}  // namespace

// Each call makes a new scene with its own state; only the constant table is shared.
std::unique_ptr<MissionScene> makeWantedScene() { return std::make_unique<WantedScene>(); }

}  // namespace longshot
