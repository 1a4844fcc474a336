#pragma once

#include "app/common.h"

/// What the launch does for a player whose database or preference file turned out to be damaged.
namespace zentiq::DamageRecovery {

/// Before the start-up reads the preferences: protects what survived, and leaves a notice that lasts until it has been
/// shown.
void takeStock();
/// Shows the waiting notice. False when there is none, and `onRead` then never runs.
bool tellPlayer(Callback<> onRead);

} // namespace zentiq::DamageRecovery
