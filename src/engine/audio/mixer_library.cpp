#include "engine/audio/mixer_library.h"

#include <dlfcn.h>

namespace zentiq::engine {

MixerLibrary::Symbol MixerLibrary::find(const char* name) {
    // Never closed: its audio thread may still be winding down at exit.
    static void* const library = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW);
    void* address = library ? dlsym(library, name) : nullptr;
    missing += address == nullptr;
    return {address};
}

const MixerLibrary& mixer() {
    static const MixerLibrary functions;
    return functions;
}

} // namespace zentiq::engine
