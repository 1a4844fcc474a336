/*
 * Feeds arbitrary bytes to readEnvelope and, if a reply comes out, reads its data as five record
 * types and serialises the reply again. While reading, std::invalid_argument is an accepted
 * refusal; any other exception escapes and ends the run.
 */
#include "app/records/record_json.h"
#include "online/backend/reply_reading.h"

#include <cstdint>
#include <stdexcept>

namespace {

using namespace zentiq;

// The shapes that the client reads a reply's data as.
template <class Record>
void decode(const Json& data) {
    try {
        (void)fromJson<Record>(data);
    } catch (const std::invalid_argument&) {
    }
    // A try block of its own, so that data refused as a single record is still read as a list.
    try {
        (void)listFromJson<Record>(data);
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<VESKResponse> reply;
    try {
        reply = readEnvelope({reinterpret_cast<const char*>(data), size});
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (!reply)
        return 0;
    decode<UserProfile>(reply->data);
    decode<LeaderBoard>(reply->data);
    decode<UserDailyReward>(reply->data);
    decode<SqlsDef>(reply->data);
    decode<FeaturesConfig>(reply->data);
    (void)toJson(*reply).dump();
    return 0;
}
