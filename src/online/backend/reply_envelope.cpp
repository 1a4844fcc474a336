#include "app/records/record_json.h"
#include "online/backend/reply_reading.h"
#include "platform/parse.h"

// Apart from the typed replies, which touch the local state, so that the envelope can be read on its own.
namespace zentiq {

std::optional<VESKResponse> readEnvelope(std::string_view body) {
    if (platform::trim(body).empty())
        return std::nullopt;
    const auto json = Json::parse(body);
    if (!json)
        throw std::invalid_argument("The backend's reply is not JSON");
    if (json->isNull())
        return std::nullopt;
    auto envelope = fromJson<VESKResponse>(*json);
    envelope.data = (*json)["data"];
    return envelope;
}

} // namespace zentiq
