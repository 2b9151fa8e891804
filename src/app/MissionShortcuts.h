#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace longshot {
class MainTimeline;
}  // namespace longshot

namespace platform {

class DisplayObject;
class MovieClip;
class Player;

// Developer shortcuts into the missions, shared by headless scripts (with
// --dev) and the test player: enter a mission by its label, and aim at an
// actor the way a player does, by panning the camera with the pointer.
class MissionShortcuts {
public:
    // A shortcut that cannot be done; the message names what is wrong.
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // What a mission start copies into the game state before the jump.
    struct Start {
        std::string label = "bar_mission";
        std::string title = "Bar";
        int distance = 0;
        int wind = 0;
        double windDirection = 75;  // randomNrForWindDirection, 1..100
        bool hard = false;
        int coins = 0;  // the bucks and experience a win pays
        int xp = 0;
        // The dealer (dealerID) and the mission's place in its list
        // (missionID) when a dealer offers it; the energy it costs.
        std::optional<int> dealer = std::nullopt;
        int mission = 0;
        int energy = 0;
    };
    // The start of the catalogue's mission with that label (title, distance,
    // wind, hard, rewards, dealer, energy); a label no dealer offers starts
    // with distance and wind 0, pays nothing and has no dealer.
    static Start catalogueStart(const longshot::MainTimeline& main, const std::string& label);
    // From the hub: fills the mission fields and jumps as the mission board
    // does: to frame 1 of the scene "SpecMissions" for the special dealer's
    // mission, else to "loadMission" of the scene "Missions".
    static void startMission(longshot::MainTimeline& main, const Start& start);

    // Plays from the start-up to the hub (at most 200 frames): a new player's
    // tutorials and cut-scenes are skipped and the terms accepted. False when
    // the hub was not reached.
    static bool playToHub(Player& player);
    // The distance (m) and wind a developer starts a mission with, in place
    // of the catalogue's.
    struct Conditions {
        int distance = 0;
        int wind = 0;
    };
    // `mission LABEL [DISTANCE WIND]`: from the start-up or the hub, into the
    // mission with that label (catalogueStart, its distance and wind replaced
    // by `conditions` when given). Refused elsewhere.
    static void enterMission(Player& player, const std::string& label,
                             const std::optional<Conditions>& conditions = std::nullopt);

    // The pointer of the host that pans: press, move and release at stage
    // coordinates, and one frame played.
    struct Hand {
        std::function<void(double, double)> press, move, release;
        std::function<void()> frame;
    };
    // The rows of a wanted mission when the hub prepared none: every row of
    // wanted layout `layoutIndex` (the first by default), sorted by layer, the
    // people in random looks and the first of them the wanted target.
    static void prepareWantedFixture(longshot::MainTimeline& main, int layoutIndex = 0);

    // `aim NAME [ZONE]`: pans through the scope view's own drag until the
    // bullet's impact point (the camera centre plus the wind drift and the
    // drop) lies on the centre of the actor's zone: "head" (the head zone of
    // a generic person, else the kill zone), "body" (the kill zone `h`) or
    // "accident" (`h2`), the zone the actor has at each reading (a move
    // during the pan may give it another). Refused for an unknown actor or
    // zone, a zone outside the pan bounds, a camera that does not follow the
    // pointer, or a mission that ends during the pan.
    static void aim(Player& player, const Hand& hand, const std::string& actor, const std::string& zone = "head");
    // The zone of `actor` that `aim` takes for `zone` ("head", "body" or
    // "accident"), or null when the actor has none.
    static DisplayObject* zoneOf(MovieClip& actor, const std::string& zone);
};

}  // namespace platform
