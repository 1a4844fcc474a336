#pragma once

#include "app/records/user_profile.h"

namespace zentiq {

/// What a player without an Apple login has in `emailId`.
inline constexpr auto noEmailId = "NA";

/// Puts each token that is set, and the Apple id, through `change`. One that it gives nothing for is unset.
inline void changeSecrets(UserProfile& player, OptionalText (*change)(const std::string& secret)) {
    for (OptionalText* token : {&player.fbAccessToken, &player.pushDeviceToken})
        if (*token && !(*token)->empty())
            *token = change(**token);
    // The Apple id is all that the backend asks for before it gives out the account.
    if (!player.emailId.empty() && player.emailId != noEmailId)
        player.emailId = change(player.emailId).value_or("");
}

} // namespace zentiq
