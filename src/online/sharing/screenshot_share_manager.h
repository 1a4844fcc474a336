#pragma once

#include "app/ui/list/player_picture.h"
#include "game_screen/blocks/block_dummy.h"

namespace zentiq {

/// The card that shows off a new block. It waits beside the canvas and is only ever seen as the picture it makes.
class ScreenshotShareManager : public Node {
public:
    ScreenshotShareManager();

    /// Through the device's share sheet.
    void shareImage(int newBlockExp);
    /// Uploads the card, and shares its address on Facebook.
    void shareImageToFB(int newBlockExp);

    /// A block's value as plain text.
    static std::string getValueString(int valueExp);

private:
    void loadUserImage();
    /// Fills the card and saves its picture. Returns the file's name without the ending; nothing if it was not saved.
    std::optional<std::string> captureScreenShot(int newBlockExp);

    BlockDummy* nextBlock = nullptr;
    Label* msgText = nullptr;
    PlayerPicture* profileImage = nullptr;
};

} // namespace zentiq
