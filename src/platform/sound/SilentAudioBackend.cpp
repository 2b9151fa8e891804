/*
 * Stands in for an audio device by keeping a table of timed slots, one per voice. `start` fills
 * the first empty slot and works out when it would end, `stop` empties it, and `takeFinished`
 * compares the end times with the time the caller passes in. The slot index is the voice id, so an
 * id can be handed out again as soon as its slot is empty.
 */
#include "platform/sound/SilentAudioBackend.h"

#include <algorithm>

#include "platform/sound/SoundFileProbe.h"

namespace platform {

SilentAudioBackend::SilentAudioBackend(int voiceLimit) : slots_(size_t(std::max(voiceLimit, 0))) {}

std::vector<SilentAudioBackend::Voice> SilentAudioBackend::voices() const {
    std::vector<const Slot*> busy;
    for (const auto& s : slots_)
        if (s) busy.push_back(&*s);
    // Slots are reused, so the index says nothing about age; `order` does.
    std::sort(busy.begin(), busy.end(), [](const Slot* a, const Slot* b) { return a->order < b->order; });
    std::vector<Voice> out;
    for (const Slot* s : busy) out.push_back(s->voice);
    return out;
}

std::future<AudioBackend::Decoded> SilentAudioBackend::decode(const std::string& file) {
    // Reading a header is quick: the result is ready at once.
    std::promise<Decoded> promise;
    const SoundFileProbe::Result probed = SoundFileProbe::probeFile(file);
    if (probed.ok()) promise.set_value({std::make_shared<Clip>(probed.durationMs), {}});
    else promise.set_value({nullptr, probed.error});
    return promise.get_future();
}

int SilentAudioBackend::voicesInUse() const {
    return int(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s.has_value(); }));
}

int SilentAudioBackend::start(std::shared_ptr<const Clip> clip, double offsetMs, int plays, Gains gains,
                              double nowMs) {
    if (!clip) return -1;
    auto free = std::find_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s.has_value(); });
    if (free == slots_.end()) return -1;
    Voice v;
    v.id = int(free - slots_.begin());
    v.durationMs = clip->durationMs();
    v.offsetMs = std::clamp(offsetMs, 0.0, v.durationMs);
    v.plays = std::max(plays, 1);
    v.startedAtMs = nowMs;
    // Each repeat starts from the offset again: a 1000 ms clip from 400 ms with 3 plays, started
    // at 5000, ends at 5000 + 3 * 600 = 6800. An offset at the clip's end makes the voice finished
    // at once.
    v.endsAtMs = nowMs + v.plays * (v.durationMs - v.offsetMs);
    v.gains = gains;
    *free = Slot{v, nextOrder_++};
    return v.id;
}

void SilentAudioBackend::stop(int voice) {
    if (voice >= 0 && size_t(voice) < slots_.size()) slots_[size_t(voice)].reset();
}

void SilentAudioBackend::setGains(int voice, Gains gains) {
    if (voice >= 0 && size_t(voice) < slots_.size() && slots_[size_t(voice)]) slots_[size_t(voice)]->voice.gains = gains;
}

std::vector<int> SilentAudioBackend::takeFinished(double nowMs) {
    std::vector<const Slot*> ended;
    for (const auto& s : slots_)
        if (s && s->voice.endsAtMs <= nowMs) ended.push_back(&*s);
    // Earliest end first; voices that end at the same moment keep their starting order.
    std::sort(ended.begin(), ended.end(), [](const Slot* a, const Slot* b) {
        return a->voice.endsAtMs != b->voice.endsAtMs ? a->voice.endsAtMs < b->voice.endsAtMs : a->order < b->order;
    });
    std::vector<int> ids;
    for (const Slot* s : ended) ids.push_back(s->voice.id);
    for (int id : ids) slots_[size_t(id)].reset();
    return ids;
}

}  // namespace platform
