#pragma once

#include "engine/scene/node.h"
#include "platform/ad_mediation.h"

/// What the ad stand-in puts on the stage's overlay. A full-screen placeholder destroys itself when it ends, and tells
/// `onEnd` whether it was a video that played to its end.
namespace zentiq::platform::AdPlaceholders {

/// It starts hidden.
engine::Node& addBanner(const BannerOptions& options);
engine::Node& showInterstitial(engine::Callback<bool> onEnd);
engine::Node& showVideo(bool muted, engine::Callback<bool> onEnd);

} // namespace zentiq::platform::AdPlaceholders
