#pragma once

#include "online/backend/delegates.h"

namespace zentiq {

struct UserProfile;

/// The steps that signing in with Facebook, signing in with Apple and signing out have in common.
namespace SignInFlow {

/// Makes `callback` the one that waits. False when the device is offline, which has then been reported.
bool begin(StatusCallBackDelegate callback);
/// Runs a part of the flow. If it throws, the flow ends in failure, so that nobody waits for ever.
bool step(const std::function<void()>& action);
/// Ends the flow with `status`.
void report(int status);
/// Runs the launch again for whoever is signed in now, and ends the flow with its status.
void restart();

/// The stored profile; the current one if the row has gone or is the same player's, whose game is then ahead of it.
UserProfile storedProfile();
/// Puts the account's profile in place of the local one, unless both are the same player's. Throws if it cannot.
void adopt(const UserProfile& cloudProfile);
/// Drops what is cached of a profile, so that the next save does not write it into another.
void forgetCachedProgress();
/// At launch: the social login keeps its account apart from the game's file, so a sign-in or sign-out that a crash cut
/// short leaves it signed in beside a player who is not. The stored player decides, and it is signed out.
void settleInterrupted();

} // namespace SignInFlow

} // namespace zentiq
