#pragma once

#include "platform/http.h"

#include <memory>

namespace zentiq::platform {

/// The real network. libcurl is started by the first request and polled only while one is in flight.
class CurlHttp final : public HttpTransport, private engine::Owner {
public:
    CurlHttp();
    ~CurlHttp() override;

    void send(HttpRequest request, HttpCallback onDone) override;

    /// Blocks until each request is done or `realSeconds` old, so that virtual time does not outrun a real server.
    /// The replies are still delivered by the next frame.
    void waitForReplies(double realSeconds);

private:
    struct Call;
    class Client;

    void pollNextFrame();
    void deliverFinished();

    std::unique_ptr<Client> client;
    engine::Task nextPoll;
};

} // namespace zentiq::platform
