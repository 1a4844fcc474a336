#include "platform/desktop/curl_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace zentiq::platform {

CurlLibrary::Symbol CurlLibrary::find(const char* name) {
    // Never closed: a name look-up that was given up on may still be running in it.
    static void* const library = dlopen("libcurl.so.4", RTLD_NOW);
    void* address = library ? dlsym(library, name) : nullptr;
    if (!address)
        throw std::runtime_error(std::string("libcurl is missing, or lacks ") + name);
    return {address};
}

const CurlLibrary& curl() {
    static const CurlLibrary functions;
    return functions;
}

} // namespace zentiq::platform
