#pragma once

#include "app/records/fields.h"

namespace zentiq {

/// Identity, scores and the saved game. Flags follow `Status`; scores are decimal texts of any length.
struct BaseProfile {
    std::string userId;
    std::string emailId;
    std::string firstName;
    std::string country;
    OptionalText userImgUrl;
    OptionalText countryImgUrl;
    OptionalText facebookId;
    std::string currentOS;
    std::string deviceUID;
    std::string score;
    std::string maxScore;
    std::string totScore;
    std::string savedGame;
    /// The collected-block tally, as a JSON list of `BlocksCollected`.
    std::string blocks;
    int appVersion = 0;
    OptionalText pushDeviceToken;
    OptionalText fbAccessToken;
    int isIAPUser = 0;
    int drCount = 0;
    int lastDRAvailedID = 0;
    std::string lastDRAvailedDT;

    RECORD_FIELDS(userId, emailId, firstName, country, userImgUrl, countryImgUrl, facebookId, currentOS, deviceUID,
                  score, maxScore, totScore, savedGame, blocks, appVersion, pushDeviceToken, fbAccessToken, isIAPUser,
                  drCount, lastDRAvailedID, lastDRAvailedDT)

    /// The path of the player's picture on the social network; empty without a usable id there.
    std::string getNewImageUrl() const;
    /// Makes the profile one that has never taken a daily reward.
    void resetDailyRewards();
};

/// The player: one row of the local database, and the object exchanged with the backend.
struct UserProfile : BaseProfile {
    std::string loginType;
    int userLevel = 0;
    int isAddFree = 0;
    int hideMe = 0;
    int adConsent = 0;
    /// The diamond balance.
    int stars = 0;
    int bnr = 0;
    int ints = 0;
    int rv = 0;
    std::string network;
    std::string campaign;
    std::string siteId;
    std::string abTest;
    std::string abTestId;
    std::string adRev;
    /// The highest exponent of the game in progress.
    int exp = 0;
    int maxExp = 0;
    int hammer = 0;
    int swap = 0;
    int undo = 0;
    /// Double-ups paid for.
    int du = 0;
    int bomb = 0;
    int x2 = 0;
    int shuf = 0;
    int installVersion = 0;
    std::string installDt;
    std::string afId;
    std::string avatar;

    RECORD_FIELDS_AFTER(BaseProfile, loginType, userLevel, isAddFree, hideMe, adConsent, stars, bnr, ints, rv, network,
                        campaign, siteId, abTest, abTestId, adRev, exp, maxExp, hammer, swap, undo, du, bomb, x2, shuf,
                        installVersion, installDt, afId, avatar)

    /// Makes this a new guest.
    void populateDefaultValues();
};

struct ProfileStats {
    int totalNormalLevelPlayed = 0;
    int totalStagesCompleted = 0;

    RECORD_FIELDS(totalNormalLevelPlayed, totalStagesCompleted)
};

} // namespace zentiq
