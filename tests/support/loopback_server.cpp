/*
 * Runs an httplib server on a thread of its own and passes each GET or POST to `State::answer`,
 * which records the request, waits while the server is stalled and then replies. The test's thread
 * sets the reply and reads the record through the same `State`, whose mutex guards everything that
 * both sides touch after the start.
 */
#include "support/loopback_server.h"

#include "platform/parse.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace zentiq {
namespace {

constexpr auto host = "127.0.0.1";

// The library's own parameters are a map, which forgets the order.
std::vector<platform::FormField> decodeForm(const std::string& body) {
    std::vector<platform::FormField> fields;
    // A pair without a '=' is dropped: "a=1&b&c=2" gives the fields a and c. The `true` makes a
    // '+' decode to a space.
    for (const std::string& pair : platform::split(body, '&'))
        if (const auto sides = platform::split(pair, '='); sides.size() == 2)
            fields.push_back(
                {httplib::detail::decode_url(sides[0], true), httplib::detail::decode_url(sides[1], true)});
    return fields;
}

void readContent(const httplib::Request& incoming, const httplib::ContentReader& read,
                 LoopbackServer::Request& request) {
    const bool multipart = incoming.is_multipart_form_data();
    // Content may arrive in several pieces, so each is appended. In a multipart form `startPart`
    // runs before the part's content, so `back()` is the field being filled.
    const auto append = [&](const char* bytes, size_t count) {
        (multipart ? request.fields.back().value : request.body).append(bytes, count);
        // Returning false would make httplib break off the read.
        return true;
    };
    const auto startPart = [&](const httplib::MultipartFormData& part) {
        request.fields.push_back({part.name, "", part.filename, part.content_type});
        return true;
    };
    if (multipart) {
        read(startPart, append);
    } else {
        read(append);
        // Decoded only once the body is whole, as a piece may end in the middle of a pair.
        request.fields = decodeForm(request.body);
    }
}

} // namespace

struct LoopbackServer::State {
    void answer(const httplib::Request& incoming, httplib::Response& response, const httplib::ContentReader* read) {
        Request request{incoming.method, incoming.target, incoming.get_header_value("Content-Type")};
        if (read)
            readContent(incoming, *read, request);
        // Locked only after the body has been read, so a slow upload does not hold up the test's
        // calls.
        std::unique_lock lock(mutex);
        // Recorded before the wait, so a test can see a request that is still stalled.
        requests.push_back(request);
        // The wait gives up the mutex, which lets `replyWith` get in to end the stall.
        released.wait(lock, [this] { return !stalled; });
        response.status = status;
        // `service` runs with the mutex held, so one call at a time, and it must not call back
        // into this server's methods, which lock the same mutex.
        response.set_content(service ? service(request) : body, "application/json");
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable released;
    std::vector<Request> requests;
    std::function<std::string(const Request&)> service;
    std::string body;
    int status = 200;
    bool stalled = false;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    // A connection left open would hold up the destructor.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const auto& request, auto& response) { state->answer(request, response, nullptr); });
    server.Post(".*", [this](const auto& request, auto& response, const auto& read) {
        state->answer(request, response, &read);
    });
    // Binding before the thread starts means the port is known by the time `url` can be called.
    state->port = server.bind_to_any_port(host);
    if (state->port < 0)
        throw std::runtime_error("Cannot listen on the loopback address");
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Once the constructor returns, the server accepts requests and `stop` meets a running server.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Ends a stall first: a handler still waiting on `released` would keep the listener from
    // finishing, and `join` with it.
    replyWith("");
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::url(std::string_view path) const {
    return (std::string("http://") + host + ':' + std::to_string(state->port)).append(path);
}

void LoopbackServer::replyWith(std::string body, int status) {
    const std::lock_guard lock(state->mutex);
    // `answer` prefers a service to the body, so an earlier one has to go for this reply to be
    // used.
    state->service = nullptr;
    state->body = std::move(body);
    state->status = status;
    state->stalled = false;
    state->released.notify_all();
}

void LoopbackServer::serve(std::function<std::string(const Request&)> service) {
    const std::lock_guard lock(state->mutex);
    // Status and stall stay as they are: after `replyWith("", 500)` the service's bodies go out
    // with 500.
    state->service = std::move(service);
}

void LoopbackServer::stall() {
    const std::lock_guard lock(state->mutex);
    state->stalled = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

} // namespace zentiq
