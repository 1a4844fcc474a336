#pragma once

#include "platform/standin/backend/backend_server.h"
#include "platform/standin/backend/hostile_replies.h"
#include "platform/standin/web_service.h"

namespace zentiq::platform {

/// The backend and its content server inside the process, with their database in the data folder.
class StandinBackend : public WebService, public engine::Instance<StandinBackend> {
public:
    StandinBackend();

    BackendServer server;
    /// Off unless a soak turns it on: the replies then go wrong in the ways this seed chooses.
    void beHostile(std::optional<uint64_t> seed);

private:
    std::string answer(const HttpRequest& request) override;
    Notifier::Manner mannerFor(const HttpRequest& request) override;

    std::optional<HostileReplies> hostile;
};

} // namespace zentiq::platform
