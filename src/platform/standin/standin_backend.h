#pragma once

#include "platform/standin/backend/backend_server.h"
#include "platform/standin/web_service.h"

namespace zentiq::platform {

/// The backend and its content server inside the process, with their database in the data folder.
class StandinBackend : public WebService, public engine::Instance<StandinBackend> {
public:
    StandinBackend();

    BackendServer server;

private:
    std::string answer(const HttpRequest& request) override;
};

} // namespace zentiq::platform
