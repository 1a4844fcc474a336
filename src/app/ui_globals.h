#pragma once

#include "app/common.h"
#include "platform/haptics.h"

#include <array>

namespace zentiq {

/// Tuning values, preference keys and switches of the screens.
struct UIGlobals : Instance<UIGlobals> {
    UIGlobals();

    static constexpr auto shareRewardKey = "RewardOnShare";
    static constexpr auto noOfLivesKey = "noOfLifes";
    static constexpr auto startupMergesKey = "StartupMerges";
    static constexpr auto lastDailyRewardGotDTKey = "lastDailyRewardGotDTKey";

    static constexpr auto dev_clickKey = "click";
    static constexpr auto dev_mergKey = "merg";
    static constexpr auto dev_placedKey = "placed";
    static constexpr auto dev_openKey = "open";
    static constexpr auto dev_overKey = "over";

    static constexpr auto globalUserRank = "globalUserRank";
    static constexpr auto countryUserRank = "countryUserRank";
    static constexpr auto leagueUserRank = "leagueUserRank";
    static constexpr auto relativeGlobalUserRank = "relativeGlobalUserRank";
    static constexpr auto relativeCountryUserRank = "relativeCountryUserRank";
    static constexpr auto relativeLeagueUserRank = "relativeLeagueUserRank";
    static constexpr auto friendsUserRank = "friendsUserRank";

    static constexpr float mergeAnimTimeMulti = 1;
    static constexpr int maxLife = 2;
    static constexpr int minMergeForCombo = 2;
    static constexpr int minMergeForDiamond = 4;
    /// The exponents whose first block raises an attribution event.
    static constexpr std::array evt_blocksExp_Attr{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 608};

    /// Merges in one cycle that earn the praise effect.
    int minMergeCountForAnim = 3;
    int mergeTextAnimType = 2;
    int noOfDigitDisplayUserScore = 6;
    platform::HapticType hapticType = platform::HapticType::LightImpact;
    bool isBlockDoubleUpTestActive = false;

    /// User ids and social ids, from the settings.
    std::vector<std::string> developerIds;
    bool isDeveloperUser = false;

    /// When the game scene was last loaded.
    DateTime sceneLoadTime = now();
    /// The next restored game opens in silence.
    bool gameStartSoundMuted = false;
    bool doPlayBoardFillAlertSound = false;
};

inline UIGlobals& uiGlobals() {
    return UIGlobals::instance();
}

} // namespace zentiq
