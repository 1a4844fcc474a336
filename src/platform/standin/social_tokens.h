#pragma once

#include <string>
#include <string_view>

namespace zentiq::platform {

/// A one-way digest, in hexadecimal.
std::string digestOf(std::string_view text);

/// The access tokens of the stand-in social network. Whoever has the network's key can tell whose a token is, as a
/// real backend would by asking the network.
class SocialTokens {
public:
    explicit SocialTokens(std::string key) : key(std::move(key)) {}

    std::string issue(std::string_view userId) const;
    bool belongsTo(std::string_view token, std::string_view userId) const;

private:
    std::string key;
};

} // namespace zentiq::platform
