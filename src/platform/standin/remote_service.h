#pragma once

#include "engine/base/signal.h"
#include "platform/http.h"

namespace zentiq::platform {

/// A stand-in for a service on the network. It answers on a later frame, and tests can make it misbehave.
class RemoteService : public engine::Owner {
public:
    enum class Conduct { Answer, Fail, Stall };

    Conduct conduct = Conduct::Answer;
    /// Seconds of game time until an answer or a failure.
    double delay = 0;

protected:
    /// Calls `deliver` later, with whether the service worked; never, if it stalls.
    void respond(std::function<void(bool worked)> deliver) const;
};

/// One that is reached through the HTTP client, inside the process. A stalled request ends in its time-out.
class WebService : public RemoteService, public HttpTransport {
public:
    void send(HttpRequest request, HttpCallback onDone) final;

    engine::Signal<const HttpRequest&> onRequest;
    /// While set, the body of every reply; the requests then have no effect.
    std::optional<std::string> scriptedReply;

private:
    /// The reply's body.
    virtual std::string answer(const HttpRequest& request) = 0;
};

} // namespace zentiq::platform
