#include "app/MissionShortcuts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "actors/genericTarget.h"
#include "classes/DealerHandler.h"
#include "core/MainTimeline.h"
#include "mission/scope/scene_holder_208.h"
#include "platform/display/Stage.h"
#include "platform/player/InputRouter.h"
#include "platform/player/Player.h"
#include "platform/player/Runtime.h"
#include "platform/value/ValueArray.h"
#include "platform/value/ValueObject.h"

namespace platform {

namespace {

using longshot::MainTimeline;

constexpr int kHubFrame = 43;
constexpr int kFirstSetUpFrame = 31;
constexpr int kSpecialDealer = 4;  // its one mission plays in the scene "SpecMissions"
constexpr const char* kTermsAccept = "root.genericPopup1.genericPopupContent.confirm_btn";

// The longest pointer move of one pan, in stage units.
constexpr double kMaxStepX = 400;
constexpr double kMaxStepY = 250;
constexpr int kMaxPans = 40;
// How close the impact point must come to the zone's centre.
constexpr double kClose = 0.5;

MovieClip* childClip(const DisplayObjectContainer* parent, const std::string& name) {
    return parent ? parent->childOrNull<MovieClip>(name) : nullptr;
}

// What an aim reads, looked up afresh at each reading and never kept across
// a frame: a pan plays frames, and in them a timed move or a reaction may
// send the actor to another state, whose clip replaces the zone (the old
// one is destroyed, or held off the scene), and the mission may end.
class Aim {
public:
    Aim(MainTimeline& main, std::string actor, std::string zone)
        : main_(main), actor_(std::move(actor)), zone_(std::move(zone)) {}

    // Where the camera must stand for the bullet to land on the zone's
    // centre: the shot starts at the camera centre in the holder's space and
    // drifts by the wind and drops by the distance.
    Point wanted() const {
        const Point centre = zoneCentre();
        return {centre.x + lead.x - main_.windCompXValue,
                centre.y + lead.y + holder().y() - main_.distanceCompYValue};
    }
    Point zoneCentre() const {
        const Rectangle r = zone().getBounds(&holder());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    Rectangle bounds() const { return view().missionRectangle; }
    bool reachable(Point p) const {
        const Rectangle b = bounds();
        return p.x >= b.x && p.x <= b.right() && p.y >= b.y && p.y <= b.bottom();
    }
    MovieClip& camera() const { return *view().vcam; }
    Point at() const { return {camera().x(), camera().y()}; }
    // Where the actor itself stands in the scene: its walk or run, without
    // what its clip does in place.
    Point pace() const {
        const MovieClip& a = actor();
        return {a.x(), a.y()};
    }

    // Where a moving actor's zone will be when the bullet lands, from here.
    Point lead{0, 0};

private:
    MissionShortcuts::Refused refused(const std::string& why) const {
        return MissionShortcuts::Refused("aim " + actor_ + ": " + why);
    }
    MovieClip& holder() const {
        MovieClip* holder = main_.missionLive ? main_.missionHolder() : nullptr;
        if (!holder) throw refused("the mission ended");
        return *holder;
    }
    longshot::scene_holder_208& view() const {
        auto* view =
            main_.missionLive ? dynamic_cast<longshot::scene_holder_208*>(main_.scene_holder.get()) : nullptr;
        if (!view || !view->vcam) throw refused("the mission ended");
        return *view;
    }
    MovieClip& actor() const {
        MovieClip* actor = childClip(&holder(), actor_);
        if (!actor) throw refused("no actor of that name in the scene");
        return *actor;
    }
    DisplayObject& zone() const {
        DisplayObject* zone = MissionShortcuts::zoneOf(actor(), zone_);
        if (!zone) throw refused("the actor has no " + zone_ + " zone");
        return *zone;
    }

    MainTimeline& main_;
    const std::string actor_;
    const std::string zone_;
};

double clampTo(double v, double limit) { return std::max(-limit, std::min(limit, v)); }

// Whether a press at the stage point reaches the camera: a finger that comes
// to rest on the HUD leaves the camera, which ends the pan there.
bool onCamera(Player& player, const MovieClip& camera, Point p) {
    for (const DisplayObject* o = player.runtime().input().pick(p.x, p.y); o; o = o->parent())
        if (o == &camera) return true;
    return false;
}

// Where to press: the camera's centre, else the nearest point of a coarse
// grid around it that reaches the camera.
Point gripOn(Player& player, const MovieClip& camera) {
    const Point centre = camera.localToGlobal({0, 0});
    for (int ring = 0; ring <= 4; ++ring)
        for (int dx = -ring; dx <= ring; ++dx)
            for (int dy = -ring; dy <= ring; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Point p{centre.x + dx * 60.0, centre.y + dy * 60.0};
                if (onCamera(player, camera, p)) return p;
            }
    return centre;
}

// `step` shortened, halving, until the pointer comes to rest on the camera.
Point stepOntoCamera(Player& player, const MovieClip& camera, Point grip, Point step) {
    for (int i = 0; i < 8 && !onCamera(player, camera, {grip.x + step.x, grip.y + step.y}); ++i)
        step = {step.x / 2, step.y / 2};
    return step;
}

bool onEdge(double v, double low, double high) { return v <= low || v >= high; }

}  // namespace

DisplayObject* MissionShortcuts::zoneOf(MovieClip& actor, const std::string& zone) {
    MovieClip* state = childClip(&actor, "s");
    if (!state) return nullptr;
    if (zone == "body") return state->getChildByName("h");
    if (zone == "accident") return state->getChildByName("h2");
    // The head zone exists on generic persons, under the body's head.
    if (dynamic_cast<longshot::genericTarget*>(&actor))
        if (MovieClip* head = childClip(childClip(state, "s2"), "head"))
            if (DisplayObject* h = head->getChildByName("h")) return h;
    return state->getChildByName("h");
}

MissionShortcuts::Start MissionShortcuts::catalogueStart(const MainTimeline& main, const std::string& label) {
    Start start;
    start.label = label;
    start.title = label;
    start.distance = 0;
    start.wind = 0;
    if (!main.dealersObject) return start;
    const auto& dealers = main.dealersObject->dealersArray;
    for (std::size_t d = 0; d < dealers.size(); ++d) {
        if (!dealers[d]) continue;
        const auto& missions = dealers[d]->missionsArray;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            const auto& mission = missions[i];
            if (!mission || mission->missionLabel != label) continue;
            start.title = mission->missionTitle;
            start.distance = int(mission->missionDistance);
            start.wind = int(mission->missionWind);
            start.hard = mission->hardMission;
            start.coins = int(mission->coinsReward);
            start.xp = int(mission->XPReward);
            start.dealer = int(d);
            start.mission = int(i);
            start.energy = int(mission->missionEnergy);
            return start;
        }
    }
    return start;
}

void MissionShortcuts::startMission(MainTimeline& main, const Start& start) {
    main.missionLabel = start.label;
    main.missionTitle = start.title;
    main.missionDistance = start.distance;
    main.missionWind = start.wind;
    main.randomNrForWindDirection = start.windDirection;
    main.hardMission = start.hard;
    main.coinsReward = start.coins;
    main.XPReward = start.xp;
    main.missionNumberForGA = "000_";
    if (start.dealer) {
        main.dealerID = *start.dealer;
        main.missionID = start.mission;
        main.missionEnergy = start.energy;
    }
    if (start.dealer == kSpecialDealer)
        main.gotoAndStop(1, "SpecMissions");
    else
        main.gotoAndStop("loadMission", "Missions");
}

bool MissionShortcuts::playToHub(Player& player) {
    for (int i = 0; i < 200 && player.root().currentFrameInTimeline() < kHubFrame; ++i) {
        auto& main = player.rootAs<MainTimeline>();
        const int frame = main.currentFrameInTimeline();
        if (frame >= kFirstSetUpFrame && frame < kHubFrame - 1) main.skipTutorialsAndCutscenes = true;
        if (frame == kFirstSetUpFrame + 1 && !main.termsAndppAccepted && player.find(kTermsAccept))
            player.tap(kTermsAccept);
        player.advanceFrames(1);
    }
    return player.root().currentFrameInTimeline() == kHubFrame;
}

void MissionShortcuts::enterMission(Player& player, const std::string& label, const std::optional<Conditions>& conditions) {
    auto* main = dynamic_cast<MainTimeline*>(&player.root());
    if (!main) throw Refused("mission: the movie is not the game");
    if (main->currentFrameInTimeline() > kHubFrame)
        throw Refused("mission " + label + ": only from the start-up or the hub (the game is at frame " +
                      std::to_string(main->currentFrameInTimeline()) + ")");
    if (!playToHub(player)) throw Refused("mission " + label + ": the hub was not reached");
    // The hub prepares the wanted rows; without them (none, or an empty
    // list) the mission takes the fixture's.
    const bool noWantedRows =
        !main->allObjectsSceneArray.isArray() || main->allObjectsSceneArray.asArray().empty();
    if (label == "wanted_mission" && noWantedRows) prepareWantedFixture(*main);
    Start start = catalogueStart(*main, label);
    if (conditions) {
        start.distance = conditions->distance;
        start.wind = conditions->wind;
    }
    startMission(*main, start);
    // The special mission's scene holds the title card before its own frame.
    const bool reached = start.dealer == kSpecialDealer ? main->currentScene().name == "SpecMissions"
                                                        : main->missionHolder() != nullptr;
    if (!reached || main->missionLabel != label)
        throw Refused("mission " + label + ": the mission frame was not reached");
}

void MissionShortcuts::prepareWantedFixture(MainTimeline& main, int layoutIndex) {
    main.MNR = layoutIndex;
    main.allObjectsSceneArray = longshot::Value::array();
    if (!main.wantedScenesArray.isArray() || layoutIndex < 0 ||
        size_t(layoutIndex) >= main.wantedScenesArray.asArray().size())
        return;
    const longshot::Value layout = main.wantedScenesArray.at(layoutIndex);
    std::vector<longshot::Value> rows;
    // The props first, as the hub's wanted mission orders them: a prop and a
    // person on one layer are drawn with the person on top.
    for (const char* list : {"objectArray", "posArray"}) {
        const longshot::Value part = layout.get(list);
        if (!part.isArray()) continue;
        for (const longshot::Value& row : part.asArray()) {
            // A copy: the layout's own rows stay as they are.
            longshot::Value copy = longshot::Value::object();
            if (row.isObject())
                for (const std::string& key : row.asObject().keys()) copy.set(key, row.get(key));
            rows.push_back(copy);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const longshot::Value& a, const longshot::Value& b) {
        return a.get("layer").toNumber() < b.get("layer").toNumber();
    });
    bool targetChosen = false;
    for (longshot::Value& row : rows) {
        if (row.get("type").toString() == "target") {
            const longshot::Value looks = main.getRandomLooks();
            row.set("hatID", looks.get("hat").toString());
            row.set("faceID", looks.get("face").toString());
            row.set("gender", looks.get("gender"));
            row.set("isTarget", !targetChosen);
            targetChosen = true;
        }
        main.allObjectsSceneArray.push(row);
    }
}

void MissionShortcuts::aim(Player& player, const Hand& hand, const std::string& actorName, const std::string& zoneName) {
    auto* main = dynamic_cast<MainTimeline*>(&player.root());
    MovieClip* holder = main ? main->missionHolder() : nullptr;
    if (!holder || !main->missionLive) throw Refused("aim " + actorName + ": no mission is running");
    if (zoneName != "head" && zoneName != "body" && zoneName != "accident")
        throw Refused("aim " + actorName + ": unknown zone '" + zoneName + "' (head, body or accident)");
    Aim aim(*main, actorName, zoneName);

    // Each pan measures how far the camera followed the pointer and how far
    // the aim point moved meanwhile (the sway carries the scene), and
    // corrects by what it saw; it does not depend on the drag's exact gain.
    Point gain{1, 1};
    Point drift{0, 0};
    for (int pan = 0; pan < kMaxPans; ++pan) {
        const Point want = aim.wanted();
        if (!aim.reachable(want))
            throw Refused("aim " + actorName + ": the " + zoneName + " zone lies outside the pan bounds");
        const Point before = aim.at();
        const Point paceBefore = aim.pace();
        const Point error{want.x - before.x, want.y - before.y};
        if (std::fabs(error.x) <= kClose && std::fabs(error.y) <= kClose) return;

        // The first pan is a short probe; later ones use the gain seen so far
        // and lead the aim point by its last drift.
        const double limitX = pan == 0 ? 40 : kMaxStepX;
        const double limitY = pan == 0 ? 40 : kMaxStepY;
        MovieClip& camera = aim.camera();
        const Point grip = gripOn(player, camera);
        const Point step = stepOntoCamera(
            player, camera, grip,
            {clampTo((error.x + drift.x) / gain.x, limitX), clampTo((error.y + drift.y) / gain.y, limitY)});
        hand.press(grip.x, grip.y);
        hand.frame();
        hand.move(grip.x + step.x, grip.y + step.y);
        hand.frame();
        hand.release(grip.x + step.x, grip.y + step.y);

        const Point after = aim.at();
        const Point moved{after.x - before.x, after.y - before.y};
        if (std::fabs(moved.x) < 1e-9 && std::fabs(moved.y) < 1e-9 && (step.x != 0 || step.y != 0))
            throw Refused("aim " + actorName + ": the camera does not follow the pointer");
        // A pan stopped by a bound moved less than the pointer asked: it
        // says nothing about the gain.
        const Rectangle b = aim.bounds().normalized();
        if (std::fabs(step.x) > 1 && std::fabs(moved.x) > 1e-6 && !onEdge(after.x, b.left(), b.right()))
            gain.x = moved.x / step.x;
        if (std::fabs(step.y) > 1 && std::fabs(moved.y) > 1e-6 && !onEdge(after.y, b.top(), b.bottom()))
            gain.y = moved.y / step.y;
        const Point wantNow = aim.wanted();
        drift = {wantNow.x - want.x, wantNow.y - want.y};
        // A walking actor is led by its pace (the actor's own move through
        // the scene) over the frame of the tap and the bullet's flight (each
        // pan plays two frames). What its clip does in place, a breath or a
        // nod that comes back where it started, is not carried on over a
        // flight that may last seconds.
        const Point paceNow = aim.pace();
        const double framesAhead = 1 + main->bulletTravelTime * player.stage().frameRate();
        aim.lead = {(paceNow.x - paceBefore.x) / 2 * framesAhead, (paceNow.y - paceBefore.y) / 2 * framesAhead};
    }
    throw Refused("aim " + actorName + ": the camera did not settle on the " + zoneName + " zone");
}

}  // namespace platform
