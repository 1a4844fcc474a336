#pragma once

#include "platform/http.h"

#include <memory>

namespace zentiq {

/// A real web server on a free port of this machine, which gives every request the reply that was set last.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// With the query.
        std::string target;
        std::string contentType;
        /// As it came; empty for a multipart form.
        std::string body;
        /// Of either kind of form, decoded and in the order they came.
        std::vector<platform::FormField> fields;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string url(std::string_view path = "/") const;
    /// An address that refuses connections.
    static std::string deadUrl() { return "http://127.0.0.1:1/"; }

    void replyWith(std::string body, int status = 200);
    /// `service` makes each reply's body, on a thread of the server.
    void serve(std::function<std::string(const Request&)> service);
    /// Requests are taken but not answered, until the next `replyWith`.
    void stall();

    std::vector<Request> requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace zentiq
