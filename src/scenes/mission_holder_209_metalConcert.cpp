// A metal concert: the band on stage behind its stage fire; the pyro jet by
// the guitarist can take all three.
#include "scenes/MissionScenes.h"
#include "scenes/StoryRows.h"

namespace longshot {

namespace {

using namespace story;

const SceneTable& metalConcertTable() {
    static const SceneTable table = {
        .label = "metalConcert_mission",
        .setup = {.ambience = "Amb_Alleyway"},
        .actors = {onTimeline("T1", "target"), onTimeline("T2", "target"), onTimeline("T3", "target")},
        .rule = {success({deadByAccident("T1"), deadByAccident("T2"), deadByAccident("T3")}), fail({dead("T1")}),
                 fail({escaped("T1")}), fail({dead("T2")}), fail({escaped("T2")}), fail({dead("T3")}),
                 fail({escaped("T3")})},
    };
    return table;
}

class MetalConcertScene : public MissionScene {
public:
    MetalConcertScene() : MissionScene(metalConcertTable()) {}

protected:
    // The flame pillar waits, hidden, for the pyro jet.
    void afterSetup(mission_holder_209& holder) override {
        platform::MovieClip& pillar = holder.child<platform::MovieClip>("flames2");
        pillar.setVisible(false);
        pillar.gotoAndStop(1);
    }
};

}  // namespace

std::unique_ptr<MissionScene> makeMetalConcertScene() { return std::make_unique<MetalConcertScene>(); }

}  // namespace longshot
