// A golf green: the golfer walks from one side to the other between his
// strokes, the ball flying across each time.
#include <string>
#include <utility>

#include "core/MainTimeline.h"
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"
#include "scenes/mission_holder_209.h"

namespace longshot {

namespace {

using namespace story;
using M = MainTimeline;

// Runs two timetables side by side: the table's nine walks move the golfer, and five timers set in
// onStart make his strokes. The two must stay in step, since each stroke falls while he is due on
// the ball's side. Walks use myTimeout1 to 9 and strokes 10 to 14, so neither overwrites the
// other's timer. The scene itself keeps just the side the ball lies on.
SceneMove golferWalk(unsigned M::*field, double delayMs, int x) { return walk(field, delayMs, "T1", x, 8, "golfIdle"); }

const SceneTable& golfCourseTable() {
    // The long crossings go to 245 and to 20; the short moves after them, to 244 and 26, lead back
    // the other way.
    static const SceneTable table = {
        .label = "golfCourse_mission",
        .setup = {.ambience = "Amb_Birds"},
        .actors = {Person("T1", 25, 8, 0.2, 2, "golfIdle", "none", "concerned")
                       .dies("golfDeath")
                       .runsTo(-800, 65)
                       .staysAfterWalks()
                       .holds("golfclub")
                       .role("target")
                       .runs("left"),
                   Person("T2", 216, 0, 0.19, 1, "waiting", "blondeWavy", "default").facesLeft().runs("right")},
        .moves = {golferWalk(&M::myTimeout9, 10, 26), golferWalk(&M::myTimeout1, 7000, 245),
                  golferWalk(&M::myTimeout2, 14300, 244), golferWalk(&M::myTimeout3, 21300, 20),
                  golferWalk(&M::myTimeout4, 28600, 26), golferWalk(&M::myTimeout5, 35900, 245),
                  golferWalk(&M::myTimeout6, 43200, 244), golferWalk(&M::myTimeout7, 50200, 20),
                  golferWalk(&M::myTimeout8, 57500, 26)},
        .rule = killOrLose("T1"),
    };
    return table;
}

class GolfCourseScene : public MissionScene {
public:
    GolfCourseScene() : MissionScene(golfCourseTable()) {}

    // The side of the green the ball lies on.
    std::string golfBallSide;

    // The golfer's stroke: the ball flies to the other side.
    void hitGolfBall() {
        platform::MovieClip& ball = holder()->child<platform::MovieClip>("golfBall_mc");
        // The side is flipped with each flight, so strokes alternate without a count. Until
        // afterPlacing has set a side, neither branch matches and the ball stays put.
        if (golfBallSide == "leftSide") {
            ball.gotoAndPlay("goRight");
            golfBallSide = "rightSide";
        } else if (golfBallSide == "rightSide") {
            ball.gotoAndPlay("goLeft");
            golfBallSide = "leftSide";
        }
    }

protected:
    void afterPlacing(mission_holder_209&) override { golfBallSide = "leftSide"; }
    void onStart(mission_holder_209&) override {
        M& main = M::root();
        main.log("startSequence fired off: BULLETHOLE IN ONE");
        // The stroke at 3.1 s follows the walk to 26 and sends the ball right; the one at 17.4 s
        // follows the walk to 244 and sends it left. The last, at 60.6 s, sends it right again.
        for (auto [field, delay] :
             {std::pair{&M::myTimeout10, 3100}, std::pair{&M::myTimeout11, 17400}, std::pair{&M::myTimeout12, 31700},
              std::pair{&M::myTimeout13, 46300}, std::pair{&M::myTimeout14, 60600}})
            main.*field = main.setMissionTimeout(
                [] {
                    // The scene is looked up when the timer fires instead of being captured, so a
                    // late timer holds no pointer to a scene that is gone.
                    if (auto* scene = currentScene<GolfCourseScene>()) scene->hitGolfBall();
                },
                delay);
    }
};

}  // namespace

std::unique_ptr<MissionScene> makeGolfCourseScene() { return std::make_unique<GolfCourseScene>(); }

}  // namespace longshot
