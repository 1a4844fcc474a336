/*
 * Hands the GDPR screen the one callback behind its accept button.
 */
#pragma once

#include "app/common.h"

namespace zentiq {

struct GDPRScreenData {
    Callback<> acceptBtnCallback;
};

} // namespace zentiq
