#pragma once

#include "engine/base/shared_library.h"

#include <SDL_mixer.h>

namespace zentiq::engine {

/// SDL_mixer, loaded when the first sound plays. It brings over a dozen other libraries along, which would otherwise
/// delay the first picture and weigh on memory before anything is heard.
class MixerLibrary {
    /// Null when the library or the name is missing, which is counted.
    static SharedLibrary::Symbol find(const char* name);
    static inline int missing = 0;

public:
    /// Whether the library and every function below were found.
    static bool loaded() { return missing == 0; }

// NOLINTNEXTLINE(bugprone-macro-parentheses): a name is pasted, not an expression.
#define MIX_FUNCTION(name) decltype(&Mix_##name) name = find("Mix_" #name)
    MIX_FUNCTION(OpenAudioDevice);
    MIX_FUNCTION(CloseAudio);
    MIX_FUNCTION(AllocateChannels);
    MIX_FUNCTION(LoadWAV);
    MIX_FUNCTION(FreeChunk);
    MIX_FUNCTION(GroupAvailable);
    MIX_FUNCTION(GroupChannel);
    MIX_FUNCTION(GroupOldest);
    MIX_FUNCTION(FadeOutGroup);
    MIX_FUNCTION(Volume);
    MIX_FUNCTION(PlayChannel);
    MIX_FUNCTION(Pause);
    MIX_FUNCTION(Resume);
    MIX_FUNCTION(Playing);
#undef MIX_FUNCTION
};

const MixerLibrary& mixer();

} // namespace zentiq::engine
