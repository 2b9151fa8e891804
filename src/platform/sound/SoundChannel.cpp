/*
 * Gives the script a handle on one playing sound: stopping and gain changes go to the sound system
 * while `system_` is set, and the position is computed from the clock, not asked of the device.
 */
#include "platform/sound/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/SoundSystem.h"

namespace platform {

SoundChannel::SoundChannel(SoundTransform transform, double offsetMs, int plays)
    : transform_(transform), offsetMs_(std::max(offsetMs, 0.0)), plays_(std::max(plays, 1)) {}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    // The movie may hold the last reference.
    auto keep = weak_from_this().lock();
    if (system_) system_->stopChannel(*this);
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = transform;
    if (system_) system_->applyGains(*this);
}

double SoundChannel::position() const {
    switch (state_) {
    case State::Waiting: return offsetMs_;
    case State::Playing: return positionAt(system_->nowMs());
    case State::Stopped:
    case State::Completed: return endPosition_;
    }
    return 0;
}

double SoundChannel::positionAt(double nowMs) const {
    // No endless recursion: `position` calls back here only in the Playing state.
    if (state_ != State::Playing) return position();
    const double elapsed = std::max(nowMs - startedAtMs_, 0.0);
    // With offset 400, `loopMs_` 600 and 3 plays, 1300 ms elapsed gives 400 + 100 = 500; from 1800
    // ms on it stays at 1000. The zero test also keeps `fmod` from dividing by 0.
    if (loopMs_ <= 0 || elapsed >= loopMs_ * plays_) return offsetMs_ + loopMs_;
    return offsetMs_ + std::fmod(elapsed, loopMs_);
}

}  // namespace platform
