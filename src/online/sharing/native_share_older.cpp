/*
 * Passes texts and pictures on to the platform's share sheet. shareGamePicture makes its picture
 * once, on first use, and then goes through imageShare, which adds the game page's address below
 * the text.
 */
#include "online/sharing/native_share_older.h"

#include "app/ui/art.h"
#include "engine/draw/capture.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/share_sheet.h"

namespace zentiq::NativeShareOlder {
namespace {

constexpr auto sheetTitle = " Zentiq";
constexpr auto gamePictureFile = "shareImage.jpg";

} // namespace

void imageShare(const std::string& shareText, const std::string& imagePath) {
    const std::string text = shareText + "\n" + platform::settings().text("gamePageUrl");
    platform::ShareSheet::instance().sharePicture(sheetTitle, text, imagePath);
}

void textShare(const std::string& shareText, const std::string& subject) {
    platform::ShareSheet::instance().shareText(subject, shareText);
}

void shareGamePicture(const std::string& shareText) {
    auto& files = platform::Files::instance();
    // An existing file is reused as it is, so a changed sharePicture shows up only once the old
    // file is gone.
    if (!files.exists(gamePictureFile))
        files.write(gamePictureFile, engine::rasterise(art::sharePicture).toJpg());
    imageShare(shareText, gamePictureFile);
}

} // namespace zentiq::NativeShareOlder
