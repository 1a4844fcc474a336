#pragma once

#include "engine/base/shared_library.h"

#include <curl/curl.h>

namespace zentiq::platform {

/// libcurl, loaded when the first request goes to a real address. It brings some thirty other libraries along, which
/// a game that runs on its built-in services should not pay for in start-up time and memory.
class CurlLibrary {
    static engine::SharedLibrary::Symbol find(const char* name);

public:
// NOLINTNEXTLINE(bugprone-macro-parentheses): a name is pasted, not an expression.
#define CURL_FUNCTION(name) decltype(&curl_##name) name = find("curl_" #name)
    CURL_FUNCTION(global_init);
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(mime_init);
    CURL_FUNCTION(mime_free);
    CURL_FUNCTION(mime_addpart);
    CURL_FUNCTION(mime_name);
    CURL_FUNCTION(mime_data);
    CURL_FUNCTION(mime_filename);
    CURL_FUNCTION(mime_type);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_cleanup);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_poll);
    CURL_FUNCTION(multi_info_read);
#undef CURL_FUNCTION
};

/// Throws when the library is not installed.
const CurlLibrary& curl();

} // namespace zentiq::platform
