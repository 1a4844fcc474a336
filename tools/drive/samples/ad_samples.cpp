/*
 * Registers records for two ad screens as the program starts; only the video's names a placement.
 */
#include "app/codes.h"
#include "drive/samples.h"
#include "online/ads/ad_break_screen_data.h"
#include "online/ads/video_ad_data.h"

namespace zentiq {
namespace {

const bool added = addSamples({
    {ScreenType::VideoAd, [] { return VideoAdData{.adPlacement = AdPlacements::GameScreen}; }},
    {ScreenType::AdBreakScreen, [] { return AdBreakScreenData{}; }},
});

} // namespace
} // namespace zentiq
