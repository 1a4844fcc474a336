#pragma once

#include "app/common.h"

namespace zentiq {

/// The first two start at once; the dialogs wait for their button.
enum class FBAction { Login, Logout, LoginDialog, LoginDialogLD };

struct FBScreenData {
    std::string title;
    std::string message;
    FBAction fbAction = FBAction::Login;
    Callback<bool> onPop;
};

} // namespace zentiq
