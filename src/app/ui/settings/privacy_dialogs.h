#pragma once

#include "app/common.h"

/// The privacy actions of the settings screen, each from its question to its result. Once confirmed they belong to
/// the app, so they end properly whatever becomes of the screen.
namespace zentiq::PrivacyDialogs {

/// What the two rows offer for the current profile.
std::string_view hideRowTitle();
std::string_view consentRowTitle();

void askToRequestData();
void askToDeleteData();
/// `onChanged` runs when the result is shown.
void askToHideOrShowData(Callback<> onChanged);
void askToSwitchConsent(Callback<> onChanged);

} // namespace zentiq::PrivacyDialogs
