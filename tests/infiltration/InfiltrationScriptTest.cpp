/*
 * Checks the mission's script in two ways: as plain data, against tables written out here, and as
 * it acts on the loaded holder and movie. The data tests walk the sections in order and compare
 * cues, prompts and jumps with the expected rows. The others enter the mission through the rig and
 * look at which frames carry scripts, what the movie shows and where the buttons lie. The tables
 * depend on each other's numbers, so moving a frame in the script usually means changing more than
 * one of them.
 */
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "infiltration/InfiltrationRig.h"
#include "infiltration/InfiltrationScript.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/player/InputRouter.h"
#include "platform/player/Runtime.h"

namespace {

using longshot::infiltrationScript;
using longshot::ScriptSection;
using testing_support::InfiltrationRig;

// ---- the script as data ----

TEST(InfiltrationScript, CueCountsPerSectionAndInTotal) {
    // Per section, the number of cue frames and the number of sounds they play. The two differ by
    // the frames with two sounds: zipline has 2, finalBoss 3, and all sections together 493 - 485
    // = 8.
    const std::map<std::string, std::pair<int, int>> expected{
        {"zipline", {63, 65}},       {"shootingPath", {62, 63}}, {"labFight", {49, 49}},
        {"labSecurity", {119, 120}}, {"topFloor", {68, 69}},     {"finalBoss", {124, 127}}};
    int frames = 0, plays = 0, previous = 0;
    for (const ScriptSection* s : infiltrationScript()) {
        SCOPED_TRACE(s->name);
        // Starting `previous` at 0 makes the first section begin at frame 1; with the check on the
        // last frame after the loop, the sections cover 1 to 9742 without a gap or overlap.
        EXPECT_EQ(s->first, previous + 1) << "sections follow each other";
        previous = s->last;
        int sectionPlays = 0;
        for (const auto& cue : s->cues) {
            EXPECT_GE(cue.frame, s->first);
            EXPECT_LE(cue.frame, s->last);
            // The second id is null when a frame plays one sound.
            sectionPlays += cue.ids[1] ? 2 : 1;
        }
        // A section name that is not in the table makes at() throw, which fails the test.
        EXPECT_EQ(int(s->cues.size()), expected.at(s->name).first);
        EXPECT_EQ(sectionPlays, expected.at(s->name).second);
        frames += int(s->cues.size());
        plays += sectionPlays;
    }
    EXPECT_EQ(previous, 9742);
    EXPECT_EQ(frames, 485);
    EXPECT_EQ(plays, 493);
}

TEST(InfiltrationScript, TwoCueFramesKeepTheirOrderAndEveryCueIsARegisteredSound) {
    // The first of each pair must be the first id of the cue. These eight frames are the whole
    // difference between cue frames and plays counted in the test above.
    const std::map<int, std::pair<std::string, std::string>> pairs{
        {316, {"Zipline3Sound", "ZiplineTuckSound"}},       {420, {"ComputerBreakSound", "VoxCompSmashSound"}},
        {1387, {"Headshot1Sound", "VoxShot1Sound"}},         {4775, {"FSRun2Sound", "GPistolDropSound"}},
        {6106, {"ElevatorLightSound", "LabDoorGreenSound"}}, {8092, {"SPistolS2Sound", "SPistolSound"}},
        {8104, {"GrabBodySound", "VoxSuprised1Sound"}},      {8583, {"DoorStealthStartSound", "DoorStealthSound"}}};
    std::set<std::string> registered;
    // The effect names come without the suffix that the cue ids carry, so it is added before
    // comparing. As a set, a repeated name would lower the count checked next.
    for (const std::string& name : longshot::infiltrationEffectNames()) registered.insert(name + "Sound");
    EXPECT_EQ(registered.size(), 113u);
    std::set<std::string> cued;
    for (const ScriptSection* s : infiltrationScript()) {
        for (const auto& cue : s->cues) {
            for (const char* id : cue.ids) {
                if (!id) continue;
                cued.insert(id);
                EXPECT_TRUE(registered.count(id)) << id << " at " << cue.frame;
            }
            if (cue.ids[1]) {
                // Asserted first, because at() below would throw for a frame that is not in the
                // table.
                ASSERT_TRUE(pairs.count(cue.frame)) << "two cues at " << cue.frame;
                // The table holds std::string, so this compares the text and not the pointers.
                EXPECT_EQ(cue.ids[0], pairs.at(cue.frame).first);
                EXPECT_EQ(cue.ids[1], pairs.at(cue.frame).second);
            }
        }
    }
    EXPECT_FALSE(cued.count("MeleeHit1Sound")) << "registered, never cued";
    EXPECT_FALSE(cued.count("SloStep2Sound")) << "played only by the deadline of quick-time C";
}

// One expected prompt. Where icon2 is null the prompt has one button, and the remaining fields for
// the second are not read.
struct PromptRow {
    int frame;
    const char* icon1;
    const char* label1;  // null: plays on
    std::array<int, 4> counters1;
    const char* icon2;   // null: one button
    const char* label2;
    std::array<int, 4> counters2;
    // Only the second button has this field, as the first is expected never to hide.
    bool hides2;
};

// Targets, witnesses, shots fired, shots hit.
const PromptRow kPrompts[] = {
    {168, "icon_down", nullptr, {0, 0, 0, 0}, nullptr, nullptr, {}, false},
    {282, "icon_right", nullptr, {0, 1, 0, 0}, nullptr, nullptr, {}, false},
    {576, "icon_shoot", "shoot_1", {0, 1, 2, 2}, "icon_use", "strangle_1", {0, 1, 0, 0}, false},
    {1065, "icon_up", "climb_vent_strangle", {0, 0, 0, 0}, nullptr, nullptr, {}, false},
    {1502, "icon_up", "climb_vent_shoot", {0, 0, 0, 0}, nullptr, nullptr, {}, false},
    {2029, "icon_right", "lab_vent_right", {0, 0, 0, 0}, "icon_gas", "jump_down_gas", {0, 1, 0, 0}, false},
    {2399, "icon_left", "vent_go_left", {0, 0, 0, 0}, "icon_fist", "lab_vent_fist", {0, 1, 0, 0}, false},
    {3088, "icon_up", "open_door", {0, 0, 0, 0}, nullptr, nullptr, {}, false},
    {4407, "icon_up", "lab_security_one", {0, 0, 0, 0}, nullptr, nullptr, {}, false},
    {4830, "icon_right", "jay_walk", {0, 0, 0, 0}, "icon_sneak", "sec_sneak", {0, 1, 3, 3}, false},
    {6800, "icon_left", "cont_to_boss", {0, 2, 2, 2}, nullptr, nullptr, {}, false},
    {7869, "icon_left", "hang_window", {0, 0, 0, 0}, "icon_vault", "top_level_vault", {0, 0, 0, 0}, true},
    {8080, "icon_vault", "open_vault", {0, 0, 0, 0}, nullptr, nullptr, {}, false},
    {8675, "icon_suitcase_leave", "suitcase_leave", {0, 0, 0, 0}, "icon_shoot", "suitcase_kill", {1, 0, 2, 2}, true},
};

// Makes a null label printable and comparable: a std::string can't be built from null, and two
// null labels have to count as equal.
std::string str(const char* s) { return s ? s : "(plays on)"; }

TEST(InfiltrationScript, PromptsAndJumpsAsTheStoryNeedsThem) {
    // Pointers into the sections, which keep ownership. Collected in section order, they line up
    // with the rows of kPrompts by index.
    std::vector<const longshot::Prompt*> prompts;
    std::map<int, std::string> jumps;
    for (const ScriptSection* s : infiltrationScript()) {
        for (const auto& p : s->prompts) prompts.push_back(&p);
        for (const auto& j : s->jumps) jumps[j.frame] = j.label;
    }
    // Must stop the test on a mismatch, since the loop indexes both lists with the same number.
    ASSERT_EQ(prompts.size(), std::size(kPrompts));
    for (size_t i = 0; i < prompts.size(); ++i) {
        const longshot::Prompt& p = *prompts[i];
        const PromptRow& row = kPrompts[i];
        SCOPED_TRACE(row.frame);
        EXPECT_EQ(p.frame, row.frame);
        // 7869 is the only prompt expected to be marked as a checkpoint.
        EXPECT_EQ(p.checkpoint, row.frame == 7869);
        EXPECT_EQ(std::string(p.button1.icon), row.icon1);
        EXPECT_EQ(str(p.button1.label), str(row.label1));
        EXPECT_EQ((std::array<int, 4>{p.button1.targets, p.button1.witnesses, p.button1.shotsFired,
                                      p.button1.shotsHit}),
                  row.counters1);
        EXPECT_FALSE(p.button1.hidesButton);
        // Both must agree on whether there is a second button before either side of it is read.
        ASSERT_EQ(p.button2.has_value(), row.icon2 != nullptr);
        if (!p.button2) continue;
        EXPECT_EQ(std::string(p.button2->icon), row.icon2);
        EXPECT_EQ(str(p.button2->label), str(row.label2));
        EXPECT_EQ((std::array<int, 4>{p.button2->targets, p.button2->witnesses, p.button2->shotsFired,
                                      p.button2->shotsHit}),
                  row.counters2);
        EXPECT_EQ(p.button2->hidesButton, row.hides2);
    }
    // Compares the whole map, so an extra jump fails as well as a missing one. Each jump sits on
    // the last frame of a stretch and keeps playback out of the next: without the one at 1299, the
    // climb would run on into the shooting that begins at 1300.
    EXPECT_EQ(jumps, (std::map<int, std::string>{{1299, "lab_entry"},
                                                 {2759, "lab_crawl_entry"},
                                                 {3436, "lab_security_one"},
                                                 {5499, "top_floor_elevator"},
                                                 {7017, "final_boss"},
                                                 {9189, "final_jump"}}));
}

// ---- the holder and the movie as loaded ----

TEST(InfiltrationScript, TheHolderScripts527FramesAndBothTimelinesCarryTheSameLabels) {
    InfiltrationRig rig;
    rig.enter();
    auto& holder = rig.holder();
    // Frames scripted by the holder itself and not listed in the sections, among them the first
    // frames of the quick-time windows (4638, 6297, 6465), their deadlines (4750, 6356, 6563) and
    // the six failure frames.
    std::set<int> expected{1,    4408, 5895, 4638, 6297, 6465, 4750, 6356, 6563, 5734, 5894, 7250,
                           7409, 8906, 9594, 5766, 7438, 8936, 9740, 9714, 9741, 9742};
    // Taken before the script's frames are added, so it stays the count of the holder's own.
    const size_t fixed = expected.size();
    EXPECT_EQ(fixed, 22u);
    size_t scripted = 0;
    for (const ScriptSection* s : infiltrationScript()) {
        for (const auto& c : s->cues) expected.insert(c.frame);
        for (const auto& p : s->prompts) expected.insert(p.frame);
        for (const auto& j : s->jumps) expected.insert(j.frame);
        scripted += s->cues.size() + s->prompts.size() + s->jumps.size();
    }
    // A set drops repeats, so the sizes agree only if no frame is used twice: 485 cues + 14
    // prompts + 6 jumps + 22 fixed = 527.
    EXPECT_EQ(scripted + fixed, expected.size()) << "no frame has two kinds";
    EXPECT_EQ(expected.size(), 527u);
    // Collects frames that have a script but should not, and the reverse. Timeline frames count
    // from 1 but hasFrameScript from 0, hence the `f - 1`.
    std::vector<int> wrong;
    for (int f = 1; f <= holder.totalFrames(); ++f)
        if (holder.hasFrameScript(f - 1) != (expected.count(f) > 0)) wrong.push_back(f);
    EXPECT_TRUE(wrong.empty()) << "first frame off the table: " << (wrong.empty() ? 0 : wrong.front());
    // The table above takes its cues from the script, so a cue added there would be expected and
    // pass. These stretches are written out by hand and must stay empty whatever the script says;
    // 4639 to 4749, for one, is the inside of quick-time A.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{
             {2, 167}, {1714, 1934}, {4639, 4749}, {6298, 6355}, {7410, 7437}, {8907, 8935}, {9620, 9713}})
        for (int f = from; f <= to; ++f) ASSERT_FALSE(holder.hasFrameScript(f - 1)) << f;

    ASSERT_NE(rig.movie(), nullptr);
    EXPECT_EQ(holder.totalFrames(), 9742);
    EXPECT_EQ(rig.movie()->totalFrames(), 9742);
    const auto ours = holder.currentLabels();
    const auto theirs = rig.movie()->currentLabels();
    ASSERT_EQ(ours.size(), 29u);
    // Guards the loop, which reads both lists by the same index.
    ASSERT_EQ(theirs.size(), ours.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(theirs[i].name, ours[i].name);
        EXPECT_EQ(theirs[i].frame, ours[i].frame);
    }
}

TEST(InfiltrationScript, EveryStretchShowsItsShot) {
    // The stretches follow each other from 1 to 9740. The last two frames, 9741 and 9742, are left
    // out. A shot may return, as vent_climb does after both the strangling and the shooting.
    const struct {
        int from, to;
        const char* shot;
    } stretches[] = {
        {1, 168, "tower"},           {169, 282, "zipline"},          {283, 576, "office"},
        {577, 1065, "strangle"},     {1066, 1299, "vent_climb"},     {1300, 1502, "shoot"},
        {1503, 1735, "vent_climb"},  {1736, 2029, "lab_vents"},      {2030, 2399, "vent_right"},
        {2400, 2759, "vent_left"},   {2760, 3088, "lab_fight"},      {3089, 3436, "lab_door"},
        {3437, 4407, "lab_gas"},     {4408, 4750, "security"},       {4751, 4830, "security_clear"},
        {4831, 5499, "elevator"},    {5500, 5766, "jaywalk"},        {5767, 5894, "shot_down"},
        {5895, 6800, "top_floor"},   {6801, 7017, "run_to_boss"},    {7018, 7250, "elevator_ambush"},
        {7251, 7438, "topfloor_ambush"}, {7439, 7869, "boss_floor"}, {7870, 8080, "vault_fight"},
        {8081, 8675, "vault_open"},  {8676, 8936, "escape_caught"},  {8937, 9189, "boss_shot"},
        {9190, 9594, "hang_window"}, {9595, 9740, "parachute"},
    };
    InfiltrationRig rig;
    rig.enter();
    platform::MovieClip* movie = rig.movie();
    ASSERT_NE(movie, nullptr);
    for (const auto& s : stretches) {
        // First, middle and last frame catch a shot that appears late or goes early: for 1 to 168
        // these are 1, 84 and 168.
        for (int f : {s.from, (s.from + s.to) / 2, s.to}) {
            movie->gotoAndStop(f);
            const std::string name = std::string("shot_") + s.shot;
            const auto* shot = movie->getChildByName(name);
            EXPECT_TRUE(shot && shot->visible()) << name << " at " << f;
        }
    }
}

// ---- the buttons where they can be tapped ----

TEST(InfiltrationScript, EveryWiredButtonIsWhollyOnStageLargeApartAndTakesATapAtItsCentre) {
    struct Wired {
        int frame;
        bool two;
    };
    // The 14 prompts of the table above and the opening frames of the three quick-time windows.
    const Wired wired[] = {{168, false},  {282, false},  {576, true},   {1065, false}, {1502, false}, {2029, true},
                           {2399, true},  {3088, false}, {4407, false}, {4638, true},  {4830, true},  {6297, false},
                           {6465, true},  {6800, false}, {7869, true},  {8080, false}, {8675, true}};
    InfiltrationRig rig;
    rig.enter();
    auto& holder = rig.holder();
    // The jumps below move the holder alone, so the movie is not on the same frame and the watch
    // would report it.
    rig.watchLockStep = false;
    for (const Wired& w : wired) {
        SCOPED_TRACE(w.frame);
        // Straight to the frame, as a jump would; its script wires the buttons.
        holder.gotoAndStop(w.frame);
        rig.advance(24);  // the grow-in
        // Any shift or scale of the holder would carry over to the buttons' places on the stage,
        // so the measurements below hold only with an identity matrix.
        const platform::Matrix m = holder.matrix();
        EXPECT_TRUE(m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0) << "the camera at rest";
        std::optional<platform::Rectangle> boxes[2];
        for (int i = 0; i < (w.two ? 2 : 1); ++i) {
            const std::string name = i == 0 ? "btn1" : "btn2";
            auto* button = dynamic_cast<platform::DisplayObjectContainer*>(
                rig.game.find("root.infiltration_holder." + name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(button->visible()) << name;
            auto* icon = dynamic_cast<platform::MovieClip*>(button->getChildByName("button_symbol"));
            ASSERT_NE(icon, nullptr) << name;
            // True when the label starts with "icon_"; an icon without a label gives an empty
            // string and fails.
            EXPECT_TRUE(icon->currentLabel().value_or("").rfind("icon_", 0) == 0) << name;
            const platform::Rectangle b = button->getBounds(nullptr);
            EXPECT_GE(b.width, 96) << name;
            EXPECT_GE(b.height, 96) << name;
            EXPECT_GE(b.x, 0) << name;
            EXPECT_GE(b.y, 0) << name;
            EXPECT_LE(b.x + b.width, 1136) << name;
            EXPECT_LE(b.y + b.height, 640) << name;
            bool reaches = false;
            // The pick may return something inside the button, such as its icon, so the walk goes
            // up through the parents. If another object covered the centre, the button would not
            // be in that chain.
            for (const platform::DisplayObject* o = rig.game.runtime().input().pick(b.x + b.width / 2, b.y + b.height / 2);
                 o; o = o->parent())
                reaches = reaches || o == button;
            EXPECT_TRUE(reaches) << name << ": a press at its centre reaches it";
            boxes[i] = b;
        }
        if (w.two) {
            const auto& a = *boxes[0];
            const auto& b = *boxes[1];
            // Two boxes are apart as soon as one lies wholly to the left, right, above or below
            // the other. Edges that just touch still count as apart.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << "the two buttons do not overlap";
        }
    }
}

}  // namespace
