#pragma once

#include <string>

namespace zentiq {

/// A popup whose texts and pacing come from the remote configuration.
struct PopUp {
    std::string PopUpType;
    std::string Title;
    std::string Message;
    std::string BtnOkText;
    std::string BtnCancelText;
    bool BtnOkPressed = false;
    bool BtnCancelPressed = false;
    bool doShow = false;
    /// How often this type was shown before.
    int popupCount = 0;
};

} // namespace zentiq
