/*
 * Fills the SDL and SDL_mixer function tables from their shared libraries, expanding each header
 * call list into a chain of symbol lookups.
 */
#include "platform/sdl/SdlCalls.h"

#include "platform/os/SharedLibrary.h"

namespace platform {

const SdlCalls* SdlCalls::load(std::string& why) {
    return SharedLibrary::loadOnce<SdlCalls>(
        "libSDL2-2.0.so.0",
        [](const SharedLibrary& library, SdlCalls& calls, std::string& reason) {
// Each name becomes one lookup followed by &&, so the first failed bind ends the chain and the
// closing `true` completes it.
#define LONGSHOT_BIND_SDL_CALL(name) library.bind(calls.name, "SDL_" #name, reason)&&
            return LONGSHOT_SDL_CALLS(LONGSHOT_BIND_SDL_CALL) true;
#undef LONGSHOT_BIND_SDL_CALL
        },
        why);
}

const MixerCalls* MixerCalls::load(std::string& why) {
    return SharedLibrary::loadOnce<MixerCalls>(
        "libSDL2_mixer-2.0.so.0",
        [](const SharedLibrary& library, MixerCalls& calls, std::string& reason) {
// The prefix is added here: `Init` is looked up as "Mix_Init".
#define LONGSHOT_BIND_MIXER_CALL(name) library.bind(calls.name, "Mix_" #name, reason)&&
            return LONGSHOT_MIXER_CALLS(LONGSHOT_BIND_MIXER_CALL) true;
#undef LONGSHOT_BIND_MIXER_CALL
        },
        why);
}

}  // namespace platform
