/*
 * Composes a card from the logo, a block, the player's picture and a line of text, and turns it
 * into a JPEG to share. Both ways of sharing start at captureScreenShot, which fills the card,
 * renders the node and saves the file. From there shareImage hands the file to the share sheet,
 * while shareImageToFB uploads it and shares a link made from the same name. If the card could not
 * be saved, neither of them shares anything.
 */
#include "online/sharing/screenshot_share_manager.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/texts.h"
#include "app/ui/abbreviation.h"
#include "app/ui/art.h"
#include "app/ui/kit/celebration.h"
#include "engine/draw/capture.h"
#include "online/backend/backend_result.h"
#include "online/sharing/native_share_older.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/social_login.h"

namespace zentiq {
namespace {

constexpr auto cardEnding = ".jpg";
/// The content server gives every upload this ending.
constexpr auto uploadEnding = ".png";

constexpr float restingX = 3500;
constexpr float cardSide = 1080;
constexpr float logoWidth = 520;
constexpr float blockSide = 400;
constexpr float haloSide = 1000;
constexpr float profileSide = 170;

} // namespace

ScreenshotShareManager::ScreenshotShareManager() {
    setSize({cardSide, cardSide});
    setX(restingX);
    setClipsChildren(true);
    editLayout().flow = Flow::Column;
    editLayout().gap = Gap::large;
    editLayout().padding = Insets::all(Gap::huge);
    add(ui::backdrop(), ui::image(art::logo).width(logoWidth),
        ui::stack().with(ui::make<Halo>(haloSide), ui::make<BlockDummy>().as(nextBlock).size(blockSide)),
        ui::row(Gap::large)
            .fillWidth()
            .with(ui::make<PlayerPicture>(art::avatarPlaceholder).as(profileImage).size(profileSide),
                  ui::label("", style::heading.wrapped().aligned(Align::Left)).as(msgText).fillWidth()));
    loadUserImage();
}

void ScreenshotShareManager::loadUserImage() {
    // Without a Facebook login, or when no path can be made from the id, the placeholder picture
    // stays.
    if (!platform::socialLogin().isLoggedIn())
        return;
    if (const auto path = platform::pathWithId("/", profile().facebookId.value_or(""), "/picture?height=128&width=128"))
        profileImage->load(*path);
}

std::string ScreenshotShareManager::getValueString(int valueExp) {
    using namespace AbbreviationUtility;
    return valueExp >= Constants::infinityExp ? "∞" : AbbreviateNumberForEvents(blockValue(valueExp));
}

std::optional<std::string> ScreenshotShareManager::captureScreenShot(int newBlockExp) {
    const std::string value = getValueString(newBlockExp);
    nextBlock->Set(newBlockExp);
    msgText->setText("我刚创造了" + value + " in 3177 Puzzle, Can you unlock this Block ? ");

    // The name is the user id, an underscore and the value. For an infinite block the text on the
    // card has the sign ∞, but the name ends in "_infinity", which keeps the sign out of file
    // names and links.
    const auto name = platform::pathWithId("", profile().userId, "_" + (nextBlock->isInfinity() ? "infinity" : value));
    // The order of the test matters: without a name the card is neither rendered nor written.
    if (name && platform::Files::instance().write(*name + cardEnding, captureNode(*this).toJpg()))
        return name;
    log::error("The share card could not be saved");
    return std::nullopt;
}

void ScreenshotShareManager::shareImage(int newBlockExp) {
    if (const auto name = captureScreenShot(newBlockExp))
        NativeShareOlder::imageShare(Texts::shareTextGame, *name + cardEnding);
}

void ScreenshotShareManager::shareImageToFB(int newBlockExp) {
    const auto name = captureScreenShot(newBlockExp);
    if (!name)
        return;
    // Built before the upload from the name the upload is given, so the reply only has to tell
    // whether it worked.
    const std::string link = platform::settings().text("shareCardsUrl") + *name + uploadEnding;
    const auto uploadImageCallback = [this, link](int status, const BackendResult& reply) {
        // Done before the status is looked at, or the loader would stay on the screen after a
        // failed upload.
        popScreen(ScreenType::Loader);
        // A refusal reports success too, but with nothing in the reply.
        if (status == Constants::Success && !reply.empty())
            platform::socialLogin().shareLink(link, {this, [](const std::string& result) { log::info("{}", result); }});
    };
    // Pushed before the request goes out, so that even a reply that comes at once finds a loader
    // to pop.
    pushScreen(ScreenType::Loader, LoaderData{});
    app().uploadImageToCloud(platform::Files::instance().path(*name + cardEnding), *name, {this, uploadImageCallback});
}

} // namespace zentiq
