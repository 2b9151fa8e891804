#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace platform {

// The calls the window and the sound device make into SDL and SDL_mixer.
// Both libraries are opened on first use (see SharedLibrary): a headless run
// maps neither, nor the display, sound and codec libraries behind them.
#define LONGSHOT_SDL_CALLS(X)                                                                    \
    X(InitSubSystem) X(QuitSubSystem) X(WasInit) X(Quit) X(GetError) X(SetHint) X(GetTicks64)    \
    X(CreateWindow) X(DestroyWindow) X(CreateRenderer) X(DestroyRenderer) X(GetRendererOutputSize) \
    X(RenderSetLogicalSize) X(CreateTexture) X(DestroyTexture) X(SetTextureBlendMode)            \
    X(UpdateTexture) X(SetRenderDrawColor) X(RenderClear) X(RenderCopy) X(RenderPresent)         \
    X(RenderReadPixels) X(PollEvent) X(PushEvent) X(WaitEventTimeout) X(ShowSimpleMessageBox)

#define LONGSHOT_MIXER_CALLS(X)                                                                    \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(ChannelFinished) \
    X(LoadWAV) X(QuickLoad_RAW) X(FreeChunk) X(PlayChannel) X(HaltChannel) X(Volume) X(SetPanning)

#define LONGSHOT_DECLARE_CALL(prefix, name) decltype(&::prefix##name) name = nullptr;
#define LONGSHOT_DECLARE_SDL_CALL(name) LONGSHOT_DECLARE_CALL(SDL_, name)
#define LONGSHOT_DECLARE_MIXER_CALL(name) LONGSHOT_DECLARE_CALL(Mix_, name)

struct SdlCalls {
    LONGSHOT_SDL_CALLS(LONGSHOT_DECLARE_SDL_CALL)

    // The table, opened once; null (with the reason in `why`) when SDL is missing.
    static const SdlCalls* load(std::string& why);
};

struct MixerCalls {
    LONGSHOT_MIXER_CALLS(LONGSHOT_DECLARE_MIXER_CALL)

    // As SdlCalls::load, for SDL_mixer (which needs SDL itself too).
    static const MixerCalls* load(std::string& why);
};

#undef LONGSHOT_DECLARE_MIXER_CALL
#undef LONGSHOT_DECLARE_SDL_CALL
#undef LONGSHOT_DECLARE_CALL

}  // namespace platform
