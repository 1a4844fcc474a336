/*
 * Ties the life of a libcurl easy handle, its form and its reply buffer to one object that can be
 * neither copied nor moved.
 */
#pragma once

#include "platform/desktop/curl_library.h"
#include "platform/http.h"

#include <memory>

namespace zentiq::platform {

/// One request on a libcurl multi handle, from being added to being removed.
class CurlTransfer {
public:
    CurlTransfer(CURLM* multi, const HttpRequest& request);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    bool uses(const CURL* handle) const { return easy.get() == handle; }
    HttpResponse takeResponse(CURLcode result);

private:
    void setForm(const std::vector<FormField>& fields);
    void setMultipart(const std::vector<FormField>& fields);
    static size_t receive(const char* bytes, size_t, size_t count, void* transfer);

    CURLM* multi;
    // Declared before `easy`, so it is freed after the handle that refers to it.
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime{nullptr, curl().mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl().easy_init(), curl().easy_cleanup};
    // Grows with each call of receive until takeResponse moves it out.
    std::string body;
};

} // namespace zentiq::platform
