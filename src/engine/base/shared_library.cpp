/*
 * Opens a library with dlopen and looks up names in it, passing failure on as null.
 */
#include "engine/base/shared_library.h"

#include <dlfcn.h>

namespace zentiq::engine {

SharedLibrary::SharedLibrary(const char* file) : handle(dlopen(file, RTLD_NOW)) {}

SharedLibrary::Symbol SharedLibrary::find(const char* name) const {
    // On Linux a null handle is RTLD_DEFAULT, which would search the libraries already loaded.
    return {handle ? dlsym(handle, name) : nullptr};
}

} // namespace zentiq::engine
