#pragma once

#include "app/records/configuration.h"

/// What the ad rules share.
namespace zentiq::AdPacing {

/// A tag of a remote row as a number, whatever the row's status: `whenMissing` without the row, 0 if it is no number.
int remoteNumber(int featureType, std::string FeaturesConfig::*tag, int whenMissing = 0);

/// The seconds since the time stored under `key`, to the nearest whole one; 0 when none is stored.
double secondsSince(std::string_view key);

void addToPreference(std::string_view key, int amount);

bool isAdFree();
bool isPayingUser();

} // namespace zentiq::AdPacing
