#pragma once

#include "engine/base/signal.h"
#include "platform/http.h"
#include "platform/standin/notifier.h"

namespace zentiq::platform {

/// A stand-in that is reached through the HTTP client, inside the process.
class WebService : public HttpTransport, engine::Owner {
public:
    /// Answers for `address` from now on, unless that is a real one.
    void standInFor(const std::string& address);
    void send(HttpRequest request, HttpCallback onDone) final;

    engine::Signal<const HttpRequest&> onRequest;
    /// A request that stalls ends in its time-out.
    Notifier::Manner manner;
    /// While set, the body of every reply; the requests then have no effect.
    std::optional<std::string> scriptedReply;

private:
    /// The reply's body.
    virtual std::string answer(const HttpRequest& request) = 0;
    /// How the reply to this request travels.
    virtual Notifier::Manner mannerFor(const HttpRequest&) { return manner; }
};

} // namespace zentiq::platform
