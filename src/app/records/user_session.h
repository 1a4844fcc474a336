#pragma once

#include "app/records/fields.h"

namespace zentiq {

/// One stretch of use, as reported to the backend.
struct UserSession {
    DateTime sDt;
    DateTime eDt;
    double time = 0;
    int playTime = 0;
    /// Games ended.
    int level = 0;
    int bnrShow = 0;
    int intShow = 0;
    int rvShow = 0;
    int dr = 0;
    int dc = 0;
    /// The exponent of the last new block.
    int minLvl = 0;
    /// A new all-time highest exponent.
    int maxLvl = 0;
    /// Nothing adds to it.
    std::string adRev = "0.0";

    RECORD_FIELDS(sDt, eDt, time, playTime, level, bnrShow, intShow, rvShow, dr, dc, minLvl, maxLvl, adRev)
};

} // namespace zentiq
