#pragma once

#include "app/codes.h"
#include "app/records/fields.h"

namespace zentiq {

/// One row of the remote configuration. Each feature gives the tags of its own row their meaning.
struct FeaturesConfig {
    int type = 0;
    std::string title;
    int status = 0;
    std::string tag1;
    std::string tag2;
    std::string tag3;
    std::string tag4;
    std::string tag5;
    /// When the backend schedule last ran this row's call.
    DateTime dt;
    int isDel = 0;
    std::string updatedAt;
    std::string createdAt;
    int64_t ts = 0;
    /// The feature is available only after this time.
    DateTime actDt;
    int minVersion = 0;
    std::string os;

    RECORD_FIELDS(type, title, status, tag1, tag2, tag3, tag4, tag5, dt, isDel, updatedAt, createdAt, ts, actDt,
                  minVersion, os)

    /// For a row that paces a backend call: whether it is on, and its `tag1` minutes have passed since `last`.
    bool isDue(DateTime last, DateTime time) const;
};

/// A tag as a number: 0 when it is empty or anything else.
int tagNumber(std::string_view tag);

struct AppVersions {
    std::string ver;
    std::string title;
    std::string desc;
    std::string url;
    std::string msgText;
    std::string os;
    /// Above 0: players of this version must update. Below 0: this version can be offered as the update.
    int isFUReq = 0;

    RECORD_FIELDS(ver, title, desc, url, msgText, os, isFUReq)
};

/// A maintenance statement for the local database.
struct SqlsDef {
    std::string id;
    std::string title;
    std::string sqlOrder;
    std::string sqlText;
    int status = 0;
    std::string updatedAt;

    RECORD_FIELDS(id, title, sqlOrder, sqlText, status, updatedAt)
};

struct UserLevelDef {
    int id = 0;
    int startScore = 0;
    int endScore = 0;

    RECORD_FIELDS(id, startScore, endScore)
};

struct ABTest {
    int isActive = Status::NO;
    std::string ABTestName;
    std::string Country;
};

} // namespace zentiq
