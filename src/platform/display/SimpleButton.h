#pragma once

#include <memory>

#include "platform/display/InteractiveObject.h"

namespace platform {

// A button with up, over and down looks and a hit area. Library buttons have
// four frames: 1 up, 2 over, 3 down, 4 hit.
class SimpleButton : public InteractiveObject {
public:
    enum class State { Up, Over, Down };

    explicit SimpleButton(std::shared_ptr<DisplayObject> upState = nullptr,
                          std::shared_ptr<DisplayObject> overState = nullptr,
                          std::shared_ptr<DisplayObject> downState = nullptr,
                          std::shared_ptr<DisplayObject> hitTestState = nullptr);

    std::shared_ptr<DisplayObject> upState, overState, downState, hitTestState;
    bool enabled = true;
    bool useHandCursor = true;
    bool trackAsMenu = false;

    State state() const { return state_; }
    void setState(State s) { state_ = s; }
    DisplayObject* currentStateObject() const;
    // Hit test against the hit state (in this button's space).
    bool hitsButton(Point local) const;

    void forEachRenderChild(const std::function<void(const DisplayObject&)>& fn) const override;
    void finishConstruction() override;

protected:
    std::string runtimeClassName() const override { return "SimpleButton"; }

private:
    State state_ = State::Up;
};

}  // namespace platform
