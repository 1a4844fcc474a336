#pragma once

#include "app/ui/kit/look.h"
#include "app/ui/list/player_picture.h"
#include "engine/widgets/builders.h"

namespace zentiq {

/// The position in `art::avatars` that a profile's `avatar` names; 0 for anything that names none.
size_t avatarIndexOf(std::string_view avatar);
/// The placeholder for a player who never chose one.
Sprite avatarOf(std::string_view avatar);
/// Takes the country's English name. A globe stands in for an unknown one.
Sprite flagOf(std::string_view country);

/// A player's round picture in a rim, with their flag on its corner.
class Portrait : public Panel {
public:
    explicit Portrait(float side);

    /// Shows the picture from the social network if the player has an id there, and otherwise their avatar.
    void setPlayer(std::string_view facebookId, std::string_view avatar);
    /// The same, with the graph path of the picture given.
    void setPicture(const std::string& path, std::string_view avatar);

    PlayerPicture* picture = nullptr;
    PlayerPicture* flag = nullptr;
};

} // namespace zentiq
