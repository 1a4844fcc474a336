#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentiq::platform {

struct FormField {
    std::string name;
    std::string value;
    /// These two make the field a file part of a multipart form.
    std::string fileName;
    std::string contentType;

    bool operator==(const FormField&) const = default;
};

struct HttpRequest {
    enum class Kind { Get, Form, Multipart };

    Kind kind = Kind::Get;
    std::string url;
    /// Sent in this order.
    std::vector<FormField> fields;
    double connectTimeout = 20;
    double timeout = 60;

    /// The value of the first field of that name; empty when there is none.
    std::string field(std::string_view name) const;
};

struct HttpResponse {
    enum class Outcome { Replied, Error, TimedOut };

    Outcome outcome = Outcome::Replied;
    int status = 0;
    std::string body;
    /// Why there was no reply. It never holds the address, which may carry a key.
    std::string error;

    /// A reply arrived, whatever its status.
    bool replied() const { return outcome == Outcome::Replied; }
    bool succeeded() const { return replied() && status >= 200 && status < 300; }
};

using HttpCallback = engine::Callback<const HttpResponse&>;

/// Whatever answers requests: the network, or a service inside the process.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Calls back exactly once, on the main thread and in a later frame. The request goes out even if nobody waits.
    virtual void send(HttpRequest request, HttpCallback onDone) = 0;
};

/// Sends each request to the network, unless a built-in service has claimed its address.
class Http : public engine::Instance<Http> {
public:
    explicit Http(HttpTransport& network) : network(network) {}

    void send(HttpRequest request, HttpCallback onDone);
    void get(std::string url, HttpCallback onDone) { send({.url = std::move(url)}, std::move(onDone)); }

    /// From now on `service` answers every address that starts with `prefix`. It must last while requests are sent.
    void route(std::string prefix, HttpTransport& service);

    /// The requests to addresses that start with `prefix` that have not been answered yet.
    size_t awaiting(std::string_view prefix) const;

private:
    struct Route {
        std::string prefix;
        HttpTransport* service;
    };
    struct Sent {
        uint64_t id;
        std::string url;
    };

    HttpTransport& network;
    std::vector<Route> routes;
    std::vector<Sent> unanswered;
    uint64_t lastId = 0;
    /// Holds the replies' bookkeeping, which must not outlive this.
    engine::Owner owner;
};

/// True for an address under example.com, which stands for "no real service is configured".
bool isPlaceholderUrl(std::string_view url);

} // namespace zentiq::platform
