/*
 * Carries one notification's texts, image and show time, readable from and writable to JSON by
 * member name.
 */
#pragma once

#include "app/records/fields.h"

namespace zentiq {

struct InAppNotification {
    int id = 0;
    std::string notiType;
    std::string title;
    std::string message;
    std::string imgUrl;
    double showTime = 0;

    RECORD_FIELDS(id, notiType, title, message, imgUrl, showTime)
};

} // namespace zentiq
