/*
 * Chooses a transport for each request by the start of its address, and lists the requests that
 * still wait for a reply. An entry is added before the request is handed over and removed by the
 * wrapped callback.
 */
#include "platform/http.h"

#include <algorithm>

namespace zentiq::platform {

std::string HttpRequest::field(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FormField::name);
    return found == fields.end() ? "" : found->value;
}

void Http::send(HttpRequest request, HttpCallback onDone) {
    // The first match wins, and `route` inserts at the front, so of two matching prefixes the one
    // added later is used.
    const auto route =
        std::ranges::find_if(routes, [&](const Route& each) { return request.url.starts_with(each.prefix); });
    HttpTransport& transport = route == routes.end() ? network : *route->service;
    const uint64_t id = ++lastId;
    unanswered.push_back({id, request.url});
    const auto answered = [this, id, onDone = std::move(onDone)](const HttpResponse& response) {
        // Done before `onDone`, so a callback that asks `awaiting` no longer counts its own
        // request.
        std::erase_if(unanswered, [id](const Sent& sent) { return sent.id == id; });
        onDone(response);
    };
    transport.send(std::move(request), {&owner, answered});
}

size_t Http::awaiting(std::string_view prefix) const {
    return static_cast<size_t>(
        std::ranges::count_if(unanswered, [prefix](const Sent& sent) { return sent.url.starts_with(prefix); }));
}

void Http::route(std::string prefix, HttpTransport& service) {
    routes.insert(routes.begin(), {std::move(prefix), &service});
}

bool isPlaceholderUrl(std::string_view url) {
    if (const size_t schemeEnd = url.find("://"); schemeEnd != std::string_view::npos)
        url.remove_prefix(schemeEnd + 3);
    const std::string_view host = url.substr(0, url.find_first_of(":/?#"));
    return host == "example.com" || host.ends_with(".example.com");
}

} // namespace zentiq::platform
