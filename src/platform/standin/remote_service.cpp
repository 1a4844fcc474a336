#include "platform/standin/remote_service.h"

namespace zentiq::platform {

void RemoteService::respond(std::function<void(bool)> deliver) const {
    if (conduct != Conduct::Stall)
        after(delay, [deliver = std::move(deliver), worked = conduct == Conduct::Answer] { deliver(worked); });
}

void WebService::send(HttpRequest request, HttpCallback onDone) {
    using Outcome = HttpResponse::Outcome;
    onRequest.emit(request);

    // It is handled at once and only the reply waits, so that a save sent while quitting still arrives.
    HttpResponse response{.outcome = Outcome::Error, .error = "The service is unavailable"};
    if (conduct == Conduct::Answer)
        response = {.status = 200, .body = scriptedReply ? *scriptedReply : answer(request)};

    if (conduct == Conduct::Stall || delay > request.timeout)
        after(request.timeout, [onDone] { onDone({.outcome = Outcome::TimedOut}); });
    else
        after(delay, [onDone, response = std::move(response)] { onDone(response); });
}

} // namespace zentiq::platform
