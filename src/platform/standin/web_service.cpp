#include "platform/standin/web_service.h"

namespace zentiq::platform {

void WebService::standInFor(const std::string& address) {
    if (isPlaceholderUrl(address))
        Http::instance().route(address, *this);
}

void WebService::send(HttpRequest request, HttpCallback onDone) {
    using Outcome = HttpResponse::Outcome;
    onRequest.emit(request);

    // It is handled at once and only the reply waits, so that a save sent while quitting still arrives.
    const Notifier::Manner travel = mannerFor(request);
    HttpResponse response{.outcome = Outcome::Error, .error = "The service is unavailable"};
    if (!travel.fails && !travel.stalls)
        response = {.status = 200, .body = scriptedReply ? *scriptedReply : answer(request)};

    if (travel.stalls || travel.delay > request.timeout)
        after(request.timeout, [onDone] { onDone({.outcome = Outcome::TimedOut}); });
    else
        after(travel.delay, [onDone, response = std::move(response)] { onDone(response); });
}

} // namespace zentiq::platform
