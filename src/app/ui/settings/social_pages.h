#pragma once

#include "app/common.h"

namespace zentiq {

enum class SocialApp { Fb, Instagram, Twitter };

/// Opens the maker's page in that app, or in the browser when no app has taken the screen a second later.
void openSocialPage(const Owner& owner, SocialApp app);

} // namespace zentiq
