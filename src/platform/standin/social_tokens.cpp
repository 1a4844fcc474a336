/*
 * Derives a user's token from the network's key and the user id, so that checking one means
 * computing it again and no list of tokens is needed.
 */
#include "platform/standin/social_tokens.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

namespace zentiq::platform {

std::string digestOf(std::string_view text) {
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    // Two digits for each byte keep the leading zeros, so 32 bytes always give 64 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string SocialTokens::issue(std::string_view userId) const {
    return digestOf(fmt::format("{}:{}", key, userId));
}

bool SocialTokens::belongsTo(std::string_view token, std::string_view userId) const {
    const auto expected = issue(userId);
    // The lengths must match first, because sodium_memcmp reads expected.size() bytes from both
    // sides. An empty user id is refused, although issue would make a token for it.
    return !userId.empty() && token.size() == expected.size() &&
           sodium_memcmp(token.data(), expected.data(), expected.size()) == 0;
}

} // namespace zentiq::platform
