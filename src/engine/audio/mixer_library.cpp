#include "engine/audio/mixer_library.h"

namespace zentiq::engine {

SharedLibrary::Symbol MixerLibrary::find(const char* name) {
    // Its audio thread may still be winding down at exit.
    static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
    const auto symbol = library.find(name);
    missing += symbol.address == nullptr;
    return symbol;
}

const MixerLibrary& mixer() {
    static const MixerLibrary functions;
    return functions;
}

} // namespace zentiq::engine
