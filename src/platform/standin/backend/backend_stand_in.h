#pragma once

#include "platform/standin/backend/backend_server.h"
#include "platform/standin/remote_service.h"

namespace zentiq::platform {

/// The backend and its content server inside the process, with their database in the data folder.
class BackendStandIn : public WebService {
public:
    BackendStandIn();

    BackendServer server;

private:
    std::string answer(const HttpRequest& request) override;
};

} // namespace zentiq::platform
