#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "classes/DealerHandler.h"
#include "classes/Mission.h"
#include "core/MainTimeline.h"
#include "mission/hud/ui_missionObjective_370.h"
#include "platform/display/ArtShape.h"
#include "platform/geom/Rectangle.h"
#include "platform/render/ShapePainter.h"
#include "platform/render/TextLayoutCache.h"
#include "support/GameTestPlayer.h"
#include "support/MissionRig.h"

namespace {

using longshot::MainTimeline;
using platform::ArtShape;
using platform::MovieClip;
using testing_support::GameTestPlayer;
using testing_support::enterStillMission;

// The texts drawn on the card's current frame, top to bottom.
std::vector<ArtShape> cardTexts(const MovieClip& card) {
    std::vector<ArtShape> texts;
    card.forEachOwnShape([&](const ArtShape& s) {
        if (s.kind == ArtShape::Kind::Text) texts.push_back(s);
    });
    return texts;
}

// The texts the card shows: its own and those of the clips on it (the
// generic card's notes), the card's first.
std::vector<ArtShape> shownTexts(const MovieClip& card) {
    std::vector<ArtShape> texts = cardTexts(card);
    for (int i = 0; i < card.numChildren(); ++i)
        if (const auto* clip = dynamic_cast<const MovieClip*>(card.getChildAt(i)); clip && clip->visible())
            for (const ArtShape& t : cardTexts(*clip)) texts.push_back(t);
    return texts;
}

std::vector<std::string> strings(const std::vector<ArtShape>& texts) {
    std::vector<std::string> out;
    for (const ArtShape& t : texts) out.push_back(t.text);
    return out;
}

// The card's body: the rounded panel drawn from its top-left corner.
platform::Rectangle cardBody(const MovieClip& card) {
    platform::Rectangle body{0, 0, 0, 0};
    card.forEachOwnShape([&](const ArtShape& s) {
        if (s.kind == ArtShape::Kind::RoundRect && s.x == 0 && s.y == 0) body = {0, 0, s.width, s.height};
    });
    return body;
}

std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// "jetpack_mission" -> "JETPACK", "spydrone1_mission" -> "SPYDRONE 1": the
// mission label as the card used to print it.
std::vector<std::string> rawForms(const std::string& label) {
    std::string stem = label.substr(0, label.rfind("_mission"));
    std::vector<std::string> forms = {label, stem, upper(stem)};
    std::string spaced;
    for (size_t i = 0; i < stem.size(); ++i) {
        const char c = stem[i];
        if (i > 0 && (std::isupper(static_cast<unsigned char>(c)) ||
                      (std::isdigit(static_cast<unsigned char>(c)) && !std::isdigit(static_cast<unsigned char>(stem[i - 1])))))
            spaced += ' ';
        spaced += c;
    }
    forms.push_back(upper(spaced));
    return forms;
}

struct CatalogueMission {
    std::string title;
    std::string label;
};

std::vector<CatalogueMission> catalogue() {
    longshot::DealerHandler dealers;
    std::vector<CatalogueMission> out;
    for (int id : {0, 1, 2, 4})
        for (int i = 0; i < dealers.getTotalMissions(id); ++i) {
            const auto m = dealers.getMission(id, i);
            out.push_back({m->missionTitle, m->missionLabel});
        }
    return out;
}

// Enters the mission by its label as the runner's `mission` command does and
// returns the objective card.
MovieClip& enter(GameTestPlayer& p, const std::string& label) {
    p.runToHub();
    p.mission(label);
    p.advanceFrames(3);
    return *p.main().ui_missionObjective;
}

}  // namespace

// Every contract of the catalogue shows its own card: a mission whose scene
// names its label shows the catalogue's title over what wins it; a scene
// that shows the person ("generic") shows the portrait's line; no card
// prints the mission's raw label.
TEST(ObjectiveCard, EveryMissionOfTheCatalogueShowsItsTitleAndNeverItsLabel) {
    const std::vector<CatalogueMission> missions = catalogue();
    ASSERT_EQ(missions.size(), 47u);
    for (const CatalogueMission& mission : missions) {
        SCOPED_TRACE(mission.label);
        GameTestPlayer p;
        if (mission.label == "infiltration_mission") {
            // The special dealer's mission plays its own frame: no scope HUD, no card.
            p.runToHub();
            p.startSpecialMission();
            p.advanceFrames(3);
            EXPECT_EQ(p.main().getChildByName("ui_missionObjective"), nullptr);
            continue;
        }
        MovieClip& card = enter(p, mission.label);
        MainTimeline& m = p.main();
        ASSERT_TRUE(m.missionLive);
        ASSERT_FALSE(m.missionObjectiveInfoID.empty());
        EXPECT_EQ(card.currentFrameLabel().value_or(""), m.missionObjectiveInfoID) << "the scene's card has its frame";
        const std::vector<std::string> texts = strings(cardTexts(card));
        ASSERT_GE(texts.size(), 2u) << "a title and what to do";
        if (m.missionObjectiveInfoID == mission.label) {
            EXPECT_EQ(texts[0], mission.title) << "the card's title is the catalogue's";
        } else {
            EXPECT_EQ(m.missionObjectiveInfoID, "generic");
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Find the person shown"), texts.end());
        }
        // A line that is the label itself ("JETPACK", "SPYDRONE 1") is no
        // title, unless the catalogue titles the mission so ("WIND TURBINE").
        for (const std::string& raw : rawForms(mission.label))
            for (const std::string& t : texts)
                if (t != mission.title) {
                    EXPECT_NE(t, raw) << "the card prints the mission's label";
                }
    }
}

// The scenes outside the catalogue: the hostage scenes and the wanted scene.
TEST(ObjectiveCard, HostageAndWantedScenesShowTheirCards) {
    struct Case {
        const char* label;
        const char* objective;
        const char* line;
    };
    for (const Case& c : {Case{"hostage_mission1", "hostage_mission", "Save the hostage"},
                          Case{"hostage_mission2", "hostage_mission", "Save the hostage"},
                          Case{"wanted_mission", "generic", "Find the person shown"}}) {
        SCOPED_TRACE(c.label);
        GameTestPlayer p;
        MovieClip& card = enter(p, c.label);
        EXPECT_EQ(p.main().missionObjectiveInfoID, c.objective);
        EXPECT_EQ(card.currentFrameLabel().value_or(""), c.objective);
        const std::vector<std::string> texts = strings(cardTexts(card));
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end());
    }
}

// A mission the generic card shows whose scene is lost otherwise than by the
// person getting away says how, under the card's line; the others keep the
// plain note.
TEST(ObjectiveCard, TheGenericCardSaysHowItsSceneIsLost) {
    struct Case {
        const char* label;
        const char* note;
    };
    for (const Case& c : {Case{"motorGarage_mission", "Don't hit the mechanics"},
                          Case{"helipad_mission", "He flies off at 40 s"}, Case{"dj_mission", "Then take the shot"},
                          Case{"wanted_mission", "Then take the shot"}}) {
        SCOPED_TRACE(c.label);
        GameTestPlayer p;
        MovieClip& card = enter(p, c.label);
        ASSERT_EQ(p.main().missionObjectiveInfoID, "generic");
        const std::vector<std::string> texts = strings(shownTexts(card));
        ASSERT_GE(texts.size(), 3u);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Find the person shown"), texts.end());
        EXPECT_EQ(texts.back(), c.note);
    }
}

TEST(ObjectiveCard, TheJetpackCardSaysToSabotageTheJetpack) {
    GameTestPlayer p;
    MovieClip& card = enter(p, "jetpack_mission");
    const std::vector<std::string> texts = strings(cardTexts(card));
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], "JETPACK SABOTAGE");
    EXPECT_EQ(texts[1], "Sabotage the jetpack");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Shooting the man fails"), texts.end());
}

// Every text of every card frame (and of the generic card's notes) is laid
// out inside its own box (nothing is clipped) and every box lies on the card.
TEST(ObjectiveCard, EveryTextFitsItsBoxOnTheCard) {
    GameTestPlayer p;
    enterStillMission(p);
    MovieClip& card = *p.main().ui_missionObjective;
    platform::TextLayoutCache layouts;
    const double gutter = platform::ShapePainter::kGutter;
    for (int frame = 2; frame <= card.totalFrames(); ++frame) {
        card.gotoAndStop(frame);
        SCOPED_TRACE(card.currentFrameLabel().value_or(std::to_string(frame)));
        const platform::Rectangle body = cardBody(card);
        ASSERT_GT(body.width, 0) << "the card's body";
        std::vector<ArtShape> texts = cardTexts(card);
        // The generic card's notes, every frame of them, in the card's space.
        if (auto* notes = card.childOrNull<MovieClip>("notes"))
            for (int note = 1; note <= notes->totalFrames(); ++note) {
                notes->gotoAndStop(note);
                for (ArtShape t : cardTexts(*notes)) {
                    t.x += notes->x();
                    t.y += notes->y();
                    texts.push_back(t);
                }
            }
        for (const ArtShape& t : texts) {
            platform::TextLayoutKey key;
            key.text = t.text;
            key.size = t.textSize;
            key.bold = t.bold;
            const platform::TextLayout& layout = layouts.get(key);
            EXPECT_LE(layout.width(), t.width - 2 * gutter + 0.5) << "'" << t.text << "' runs out of its box";
            EXPECT_LE(layout.height(), t.height - 2 * gutter + 0.5) << "'" << t.text << "' is cut at the bottom";
            EXPECT_GE(t.x, 0);
            EXPECT_LE(t.x + t.width, body.right()) << "'" << t.text << "' leaves the card";
            EXPECT_LE(t.y + t.height, body.bottom()) << "'" << t.text << "' leaves the card";
        }
    }
}

// The portrait's hat and face stay on the card whatever looks the scene asks for.
TEST(ObjectiveCard, EveryHatAndFaceOfThePortraitStaysOnTheCard) {
    GameTestPlayer p;
    enterStillMission(p);
    MainTimeline& m = p.main();
    m.missionObjectiveInfoID = "generic";
    m.setUI();
    auto& card = dynamic_cast<longshot::ui_missionObjective_370&>(*m.ui_missionObjective);
    const platform::Rectangle body = cardBody(card);
    ASSERT_GT(body.width, 0);
    for (MovieClip* looks : {card.hat.get(), card.face.get()}) {
        for (int frame = 1; frame <= looks->totalFrames(); ++frame) {
            looks->gotoAndStop(frame);
            const platform::Rectangle r = looks->getBounds(&card);
            SCOPED_TRACE(looks->name() + " " + looks->currentFrameLabel().value_or(std::to_string(frame)));
            if (r.width == 0) continue;  // "none"
            EXPECT_GE(r.y, body.y);
            EXPECT_LE(r.bottom(), body.bottom());
            EXPECT_LE(r.right(), body.right());
        }
    }
}

// Every card's picture lies in its tile: the shapes drawn after the tile and
// before the card's lines (the person, the ring, the props) stay inside the
// tile's box, at most over its border line, whatever the pose.
TEST(ObjectiveCard, EveryPictureLiesInItsTile) {
    GameTestPlayer p;
    enterStillMission(p);
    MovieClip& card = *p.main().ui_missionObjective;
    for (int frame = 2; frame <= card.totalFrames(); ++frame) {
        card.gotoAndStop(frame);
        SCOPED_TRACE(card.currentFrameLabel().value_or(std::to_string(frame)));
        std::vector<ArtShape> shapes;
        card.forEachOwnShape([&](const ArtShape& s) { shapes.push_back(s); });
        // The card's body is its first rounded rectangle, the tile the second.
        std::vector<size_t> rounded;
        for (size_t i = 0; i < shapes.size(); ++i)
            if (shapes[i].kind == ArtShape::Kind::RoundRect) rounded.push_back(i);
        ASSERT_GE(rounded.size(), 2u) << "the body and the tile";
        const ArtShape& tile = shapes[rounded[1]];
        const double border = tile.strokeWidth / 2;
        int drawn = 0;
        for (size_t i = rounded[1] + 1; i < shapes.size() && shapes[i].kind != ArtShape::Kind::Text; ++i) {
            const ArtShape::Box b = shapes[i].bounds();
            EXPECT_GE(b.left, tile.x - border) << "shape " << i << " leaves the tile at the left";
            EXPECT_LE(b.right, tile.x + tile.width + border) << "shape " << i << " leaves the tile at the right";
            EXPECT_GE(b.top, tile.y - border) << "shape " << i << " leaves the tile at the top";
            EXPECT_LE(b.bottom, tile.y + tile.height + border) << "shape " << i << " leaves the tile at the bottom";
            ++drawn;
        }
        EXPECT_GT(drawn, 0) << "the tile shows a picture";
    }
}
