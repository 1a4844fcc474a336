#include "platform/desktop/curl_library.h"

#include <stdexcept>
#include <string>

namespace zentiq::platform {

engine::SharedLibrary::Symbol CurlLibrary::find(const char* name) {
    // A name look-up that was given up on may still be running in it at exit.
    static const engine::SharedLibrary library("libcurl.so.4");
    const auto symbol = library.find(name);
    if (!symbol.address)
        throw std::runtime_error(std::string("libcurl is missing, or lacks ") + name);
    return symbol;
}

const CurlLibrary& curl() {
    static const CurlLibrary functions;
    return functions;
}

} // namespace zentiq::platform
