#pragma once

#include "app/records/fields.h"

namespace zentiq {

struct MilestoneDef {
    int blockExp = 0;
    /// How often the milestone was offered, and taken, in the current game.
    int offers = 0;
    int availed = 0;
    int reward = 0;
    /// The price of doubling this block up.
    int duCost = 0;
    std::string offerMsg;
    int status = 0;

    RECORD_FIELDS(blockExp, offers, availed, reward, duCost, offerMsg, status)
};

struct RewardDef {
    int type = 0;
    /// Diamonds.
    int hints = 0;
    int pauses = 0;
    int status = 0;
    std::string msg;

    RECORD_FIELDS(type, hints, pauses, status, msg)
};

/// One day of the daily-reward ladder.
struct DailyRewardDef {
    int id = 0;
    int monthNo = 0;
    std::string monthText;
    int year = 0;
    int itemOrder = 0;
    int itemQty = 0;
    std::string itemDesc;
    std::string confMsg;
    int isActive = 0;
    int isAvailed = 0;
    std::string availedDt;

    RECORD_FIELDS(id, monthNo, monthText, year, itemOrder, itemQty, itemDesc, confMsg, isActive, isAvailed, availedDt)
};

/// One day of the ladder as the remote configuration gives it.
struct DailyReward {
    int id = 0;
    int itemQty = 0;
    int itemOrder = 0;

    RECORD_FIELDS(id, itemQty, itemOrder)
};

struct ListOfDailyReward {
    /// Throws when `json` is not such a document.
    static ListOfDailyReward parse(std::string_view json);

    std::vector<zentiq::DailyReward> DailyReward;
};

/// The backend's note of a daily reward that a player took.
struct UserDailyReward {
    std::string userId;
    int id = 0;
    int isAvailed = 0;
    std::string availedDt;

    RECORD_FIELDS(userId, id, isAvailed, availedDt)
};

struct DailyGift {
    int type = 0;
    int itemQty = 0;
};

/// The offer, made on the board, to raise one block by a step.
struct DoubleUpOffer {
    bool isActive = false;
    int exp = 0;
    int timerSec = 0;
    /// The least time until the next offer.
    int timeIntvlSec = 0;
    int cost = 0;
};

/// How many blocks of the exponent `block` were made.
struct BlocksCollected {
    int block = 0;
    int count = 0;

    RECORD_FIELDS(block, count)
};

} // namespace zentiq
