/*
 * Sends HTTP requests through one libcurl multi handle without blocking the frame. Each send adds
 * a Call and makes sure that a poll is scheduled; the poll pumps the transfers, delivers what has
 * finished and schedules itself again while calls remain. Replies wait in their Call until
 * deliverFinished hands them to the callbacks, so waitForReplies can fill them in but never runs a
 * callback.
 */
#include "platform/desktop/curl_http.h"

#include "engine/base/faults.h"
#include "engine/time/timeline.h"
#include "platform/desktop/curl_transfer.h"

#include <algorithm>
#include <chrono>
#include <list>

namespace zentiq::platform {
namespace {

constexpr int waitStepMilliseconds = 10;

double realTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double gameTime() {
    return engine::Timeline::instance().now();
}

} // namespace

struct CurlHttp::Call {
    Call(CURLM* multi, const HttpRequest& request, HttpCallback onDone)
        : transfer(multi, request), onDone(std::move(onDone)), gameDeadline(gameTime() + request.timeout) {}

    CurlTransfer transfer;
    HttpCallback onDone;
    /// libcurl keeps the time-out in real time; this one holds when frames run faster than that.
    double gameDeadline;
    double sentAt = realTime();
    std::optional<HttpResponse> response;
};

class CurlHttp::Client {
public:
    /// Moves the bytes that can be moved without waiting, and notes which calls that finishes.
    void pump() {
        int count = 0;
        curl().multi_perform(multi.get(), &count);
        // A finished transfer stays on the multi handle until its Call is destroyed; here its
        // reply is only stored.
        while (const CURLMsg* done = curl().multi_info_read(multi.get(), &count))
            for (Call& call : calls)
                if (call.transfer.uses(done->easy_handle))
                    call.response = call.transfer.takeResponse(done->data.result);
    }

    // Declared before `calls`, so it is destroyed after them: each transfer still has to remove
    // itself from this handle.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl().multi_init(), curl().multi_cleanup};
    // A list, because libcurl holds the address of each transfer and the calls must not move.
    std::list<Call> calls;
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, HttpCallback onDone) {
    if (isPlaceholderUrl(request.url)) {
        after(0, [onDone] { onDone({.outcome = HttpResponse::Outcome::Error, .error = "No address is configured"}); });
        return;
    }
    if (!client) {
        // Must come before Client is made, whose multi handle is the first to be created.
        curl().global_init(CURL_GLOBAL_DEFAULT);
        client = std::make_unique<Client>();
    }
    client->calls.emplace_back(client->multi.get(), request, std::move(onDone));
    pollNextFrame();
}

void CurlHttp::waitForReplies(double realSeconds) {
    // The age counts from each call's own sending: with `realSeconds` at 2, a call sent 1.5
    // seconds ago is awaited for another half second.
    const auto awaited = [=](const Call& call) { return !call.response && realTime() < call.sentAt + realSeconds; };
    while (client && std::ranges::any_of(client->calls, awaited)) {
        curl().multi_poll(client->multi.get(), nullptr, 0, waitStepMilliseconds, nullptr);
        client->pump();
    }
}

void CurlHttp::pollNextFrame() {
    if (nextPoll.running() || client->calls.empty())
        return;
    nextPoll = after(0, [this] {
        // Cleared first, so that the guard above lets a new poll be scheduled, by a callback that
        // sends or by the last line here.
        nextPoll = {};
        client->pump();
        deliverFinished();
        pollNextFrame();
    });
}

void CurlHttp::deliverFinished() {
    // Taken out first, because a callback may send the next request.
    std::vector<std::pair<HttpCallback, HttpResponse>> finished;
    // The poll pumps before this runs, so a reply that arrives in the frame of its deadline still
    // counts as a reply.
    client->calls.remove_if([&](Call& call) {
        if (!call.response && gameTime() >= call.gameDeadline)
            call.response = call.transfer.takeResponse(CURLE_OPERATION_TIMEDOUT);
        if (call.response)
            finished.emplace_back(call.onDone, std::move(*call.response));
        // Still true after the move above, which empties the response but not the optional around
        // it.
        return call.response.has_value();
    });
    for (const auto& each : finished)
        engine::guarded([&] { each.first(each.second); });
}

} // namespace zentiq::platform
