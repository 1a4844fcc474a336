#include "engine/text/markup.h"

#include <cstdint>
#include <cstdlib>

// Any text is shown somehow; the tags only ever add style, so the plain text of what has none must survive.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zentiq::engine;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const StyledText styled = parseMarkup(text, 40);
    if (withoutStyle(styled).size() > text.size() * 4)
        std::abort();
    if (text.find('<') == std::string_view::npos && withoutStyle(styled) != withoutStyle(plainText(text)))
        std::abort();
    return 0;
}
