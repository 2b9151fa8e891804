// The first-time tutorial guides: when each starts, and the text boxes the
// in-mission guides talk through.
#include <algorithm>

#include "classes/DealerHandler.h"
#include "core/MainTimeline.h"
#include "platform/display/Stage.h"
#include "platform/player/Create.h"
#include "platform/tween/fl/Tween.h"
#include "platform/tween/fl/easing/Strong.h"
#include "shell/tutorials/TextBox_Holder.h"

namespace longshot {

namespace {

// A step not yet taken: null, or missing from the flags.
bool unset(const Value& flags, const char* key) { return flags.get(key).isNullish(); }

// A step taken: == true.
bool done(const Value& flags, const char* key) { return Value::looseEquals(flags.get(key), true); }

}  // namespace

// Takes at most one branch per call, testing the steps in the order a player meets them. A flag
// has three states: missing or null means due, true means taken, and a stored false is neither, so
// it starts no guide and doesn't open the next one.
void MainTimeline::checkTutorialGuides() {
    setCrashTags("checkTutorialGuides");
    const Value& flags = tutorialGuides;
    if (unset(flags, "firstMission")) {
        totalMissions = dealersObject->getTotalMissions(dealerID);
        // Once progress has reached the dealer's mission count, the view steps back one before it
        // serves as the mission id: 10 becomes 9.
        if (selectedProgress >= totalMissions) viewID -= 1;
        missionID = viewID;
        missionObject = dealersObject->getMission(dealerID, missionID);
        // Takes no arguments, so missionID and missionObject are set first.
        setupMissionData();
        gotoAndStop("loadMission", "Missions");
    } else if (done(flags, "firstMission") && unset(flags, "firstCityMapVisit")) {
        screen_tutorial->gotoAndStop("firstCityMapVisit");
    } else if (done(flags, "firstMission") && done(flags, "firstCityMapVisit") &&
               done(flags, "secondMissionCompleted") && unset(flags, "secondCityMapVisit")) {
        // The weapons-screen guide records itself when it ends, so one left
        // half-way (a mission, a restart) starts again at the next hub entry.
        screen_tutorial->gotoAndStop("secondCityMapVisit");
    }
}

// The four triggers share one holder clip, so when several are due the last one called decides the
// label. With distance 2, wind 1 and both flags missing, the holder ends on wind1. Reordering the
// calls changes which guide wins.
void MainTimeline::tutorialTrigger() {
    setCrashTags("tutorialTrigger");
    if (skipTutorialsAndCutscenes) return;
    if (!dynamic_cast<platform::MovieClip*>(getChildByName("tutorial_guide_mission"))) return;
    tutorialFirstMissionTrigger();
    tutorialFirstDistanceTrigger();
    tutorialFirstWindTrigger();
    tutorialPowerupTrigger();
}

namespace {

// Looks the holder up by name on each call and does nothing when it is absent. Showing a guide
// doesn't mark it as played.
void showMissionGuide(MainTimeline& main, const char* label) {
    if (auto* holder = dynamic_cast<platform::MovieClip*>(main.getChildByName("tutorial_guide_mission")))
        holder->gotoAndStop(label);
}

}  // namespace

void MainTimeline::tutorialFirstMissionTrigger() {
    setCrashTags("tutorialFirstMissionTrigger");
    if (unset(tutorialGuides, "firstMission")) showMissionGuide(*this, "mission1");
}

void MainTimeline::tutorialFirstDistanceTrigger() {
    setCrashTags("tutorialFirstDistanceTrigger");
    if (unset(tutorialGuides, "firstDistance") && missionDistance >= 1) showMissionGuide(*this, "distance1");
}

void MainTimeline::tutorialFirstWindTrigger() {
    setCrashTags("tutorialFirstWindTrigger");
    if (unset(tutorialGuides, "firstWind") && missionWind >= 1) showMissionGuide(*this, "wind1");
}

// Waits until firstDistance is true, so it can't displace the distance guide in the same pass,
// though it can displace the wind guide.
void MainTimeline::tutorialPowerupTrigger() {
    setCrashTags("tutorialPowerupTrigger");
    if (unset(tutorialGuides, "powerUps") && done(tutorialGuides, "firstDistance") && powerUpsON)
        showMissionGuide(*this, "powerUps");
}

// Writes the same value to all seven flags. Either value ends the missing state, so false doesn't
// make the guides due again.
void MainTimeline::setTutorialGuidesPlayed(bool played) {
    setCrashTags("disableTutorialGuides");
    for (const char* guide : {"firstMission", "firstCityMapVisit", "secondMissionCompleted", "secondCityMapVisit",
                              "firstWind", "firstDistance", "powerUps"})
        tutorialGuides.set(guide, played);
}

void MainTimeline::tutorialTextBox(const std::string& text, int finalY, int, const platform::Object* owner) {
    setCrashTags("tutorialTextBox");
    auto box = platform::create<TextBox_Holder>();
    addChild(box);
    box->setName("testname");
    const double stageWidth = stage()->stageWidth();
    box->setX(stageWidth * 0.5);
    box->txt->setText(text);
    // Allows 10 pixels per character, so 40 characters give 400. The whole box is then measured
    // and, if wider than the stage, text and background are cut to the stage width.
    const double width = 10.0 * box->txt->length();
    box->txt->setWidth(width);
    box->bg->setWidth(width);
    if (box->width() > stageWidth) {
        box->txt->setWidth(stageWidth);
        box->bg->setWidth(stageWidth);
    }
    // Auto-sizing can change the field's dimensions, so the centring offsets and the background
    // height are worked out after it.
    box->txt->setAutoSize("center");
    box->txt->setY(-0.5 * box->txt->height());
    box->bg->setHeight(box->txt->height() + 20);
    box->txt->setX(-0.5 * box->txt->width());
    // Slides the box from above the top edge to finalY; the last two arguments mean one second,
    // not one frame.
    platform::fl::Tween(box.get(), "y", platform::fl::easing::Strong::easeInOut, -box->txt->height(), finalY, 1, true);
    // The life token lets removeTextBoxesOf tell this owner from a later object at the same
    // address. Without an owner the token is empty, and only the other removers reach the box.
    tutorialTextBoxes.push_back({box, owner, owner ? owner->lifeToken() : std::weak_ptr<const void>()});
    loadRemovalOfClip(box);
}

void MainTimeline::loadRemovalOfClip(const std::shared_ptr<platform::DisplayObject>& clip) {
    setCrashTags("loadRemovalOfClip");
    // Replaces the list rather than extending it, so it names just the newest box; older ones
    // remain in tutorialTextBoxes.
    textBoxesMCArray = {clip};
}

namespace {

void takeOff(MainTimeline& main, const std::shared_ptr<platform::DisplayObject>& box) {
    // The parent test skips a box that has already left the timeline, so removing one twice does
    // nothing.
    if (box && box->parent() == &main) main.removeChild(box.get());
}

}  // namespace

void MainTimeline::removeTextBoxes() {
    setCrashTags("removeTextBoxes");
    if (textBoxesMCArray.empty()) return;
    // Copying the pointer keeps the box alive while its entry is erased and it is taken off the
    // display list.
    const std::shared_ptr<platform::DisplayObject> newest = textBoxesMCArray.front();
    std::erase_if(tutorialTextBoxes, [&](const TutorialTextBoxEntry& e) { return e.box == newest; });
    takeOff(*this, newest);
}

void MainTimeline::removeAllTextBoxes() {
    std::vector<TutorialTextBoxEntry> boxes;
    // The shared list is emptied before any box comes off, so code run by a removal can change it
    // without disturbing this loop.
    boxes.swap(tutorialTextBoxes);
    for (const TutorialTextBoxEntry& e : boxes) takeOff(*this, e.box);
}

void MainTimeline::removeTextBoxesOf(const platform::Object* owner) {
    if (!owner) return;
    std::vector<TutorialTextBoxEntry> mine;
    std::erase_if(tutorialTextBoxes, [&](const TutorialTextBoxEntry& e) {
        // An equal address isn't enough: if the owner has died, its token has expired and the box
        // isn't matched. Matches are gathered first and removed from the display afterwards.
        const bool match = e.owner == owner && !e.ownerLife.expired();
        if (match) mine.push_back(e);
        return match;
    });
    for (const TutorialTextBoxEntry& e : mine) takeOff(*this, e.box);
}

}  // namespace longshot
