/*
 * Carries one HTTP request through libcurl and turns its outcome into an HttpResponse. The
 * constructor sets up an easy handle and adds it to the multi handle; from then on the bytes
 * arrive through receive, which collects them in `body`, whenever the multi handle is driven. The
 * owner calls takeResponse when libcurl reports the end, or earlier to give up.
 */
#include "platform/desktop/curl_transfer.h"

#include "platform/parse.h"

namespace zentiq::platform {
namespace {

// 8 MiB, or 8388608 bytes; a reply of exactly this size is still accepted.
constexpr size_t maxReplySize = 8 << 20;
constexpr long maxRedirects = 5;

// Fractions of a millisecond are dropped: 1.5 seconds give 1500. libcurl takes a total time-out of
// 0 as no limit.
long milliseconds(double seconds) {
    return static_cast<long>(seconds * 1000);
}

} // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const HttpRequest& request) : multi(multi) {
    CURL* handle = easy.get();
    if (!handle)
        throw std::runtime_error("The HTTP client did not start");
    curl().easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // libcurl can speak other schemes too, such as file; a URL with one of those is refused.
    curl().easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(handle, CURLOPT_USERAGENT, "Zentiq/" ZENTIQ_VERSION);
    curl().easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl().easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout));
    curl().easy_setopt(handle, CURLOPT_TIMEOUT_MS, milliseconds(request.timeout));
    // Without this, giving up on a request would hold the frame until its name look-up returns.
    curl().easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl().easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::receive);
    // libcurl keeps this address for receive, so the object has to stay where it was built.
    curl().easy_setopt(handle, CURLOPT_WRITEDATA, this);

    switch (request.kind) {
    case HttpRequest::Kind::Get:
        // Only here: a form carries tokens, which must not be sent on to wherever a reply points.
        curl().easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl().easy_setopt(handle, CURLOPT_MAXREDIRS, maxRedirects);
        break;
    case HttpRequest::Kind::Form: setForm(request.fields); break;
    case HttpRequest::Kind::Multipart: setMultipart(request.fields); break;
    }
    // Added last, when the options are complete. Nothing is sent until the multi handle is next
    // driven.
    curl().multi_add_handle(multi, handle);
}

CurlTransfer::~CurlTransfer() {
    // libcurl wants the handle off the multi handle before it is cleaned up, which the members do
    // after this body.
    curl().multi_remove_handle(multi, easy.get());
}

void CurlTransfer::setForm(const std::vector<FormField>& fields) {
    std::vector<std::string> pairs;
    pairs.reserve(fields.size());
    for (const FormField& field : fields)
        pairs.push_back(urlEncode(field.name) + '=' + urlEncode(field.value));
    // The copying option is needed, since the joined text is gone at the end of this line. Fields
    // a=1 and b=2 are sent as "a=1&b=2".
    curl().easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, join(pairs, "&").c_str());
}

void CurlTransfer::setMultipart(const std::vector<FormField>& fields) {
    mime.reset(curl().mime_init(easy.get()));
    for (const FormField& field : fields) {
        curl_mimepart* part = curl().mime_addpart(mime.get());
        curl().mime_name(part, field.name.c_str());
        // The size is passed along, so a value may contain zero bytes.
        curl().mime_data(part, field.value.data(), field.value.size());
        if (!field.fileName.empty())
            curl().mime_filename(part, field.fileName.c_str());
        if (!field.contentType.empty())
            curl().mime_type(part, field.contentType.c_str());
    }
    // libcurl does not copy the form itself, so `mime` has to live as long as the transfer.
    curl().easy_setopt(easy.get(), CURLOPT_MIMEPOST, mime.get());
}

size_t CurlTransfer::receive(const char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<CurlTransfer*>(transfer)->body;
    // Checked before appending, so `body` never exceeds the limit. The error ends the transfer
    // with CURLE_WRITE_ERROR, which takeResponse reports as a reply that is too large.
    if (body.size() + count > maxReplySize)
        return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

// Call it once, as it moves the body out. An HTTP error such as 404 is not a failure here: it
// comes back as a status with its body.
HttpResponse CurlTransfer::takeResponse(CURLcode result) {
    if (result != CURLE_OK)
        return {.outcome =
                    result == CURLE_OPERATION_TIMEDOUT ? HttpResponse::Outcome::TimedOut : HttpResponse::Outcome::Error,
                .error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl().easy_strerror(result)};
    long status = 0;
    curl().easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body)};
}

} // namespace zentiq::platform
