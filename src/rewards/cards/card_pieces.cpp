/*
 * Gives the card screens their shared parts: a large card frame, a share button tied to it, and
 * helpers that turn a card's index into its picture, title or analytics event. The frame remembers
 * the index from SetData(), and the button reads it from there when tapped.
 */
#include "rewards/cards/card_pieces.h"

#include "app/app_manager.h"
#include "online/sharing/native_share_older.h"
#include "platform/settings.h"
#include "rewards/cards/card_collection_manager.h"

namespace zentiq {
namespace {

constexpr Vec2 cardSize{720, 960};
constexpr float glowSide = 1500;
constexpr double showSeconds = 0.8;
constexpr float shareButtonWidth = 420;
constexpr double shareRestSeconds = 2;

// A negative index becomes a huge size_t here, so at() throws for it just as it does for one past
// the end.
int exponentOf(int index) {
    return CardCollectionManager::instance().cardUnlockExponentialValues.at(static_cast<size_t>(index));
}

} // namespace

void showCardPicture(Image& image, int index) {
    const CardPicture picture = CardCollectionManager::instance().picture(index);
    if (picture.bitmap)
        image.setBitmap(picture.bitmap);
    else
        image.setSprite(picture.sprite);
}

void sendCardEvent(std::string_view name, int index) {
    // For index 0, whose exponent is 11, "Unlock_C" is reported as "Unlock_C11".
    app().logAnalyticsEvents(fmt::format("{}{}", name, exponentOf(index)), true);
}

std::string_view cardName(int index) {
    return art::cardTitles.at(static_cast<size_t>(index));
}

CardFrame::CardFrame(bool named) {
    add(ui::glow(glowSide, palette::violet),
        ui::column(Gap::medium).as(column).with(ui::image().as(cardImage).size(cardSize.x, cardSize.y)));
    if (named)
        column->add(ui::label("", style::title).as(nameText));
}

void CardFrame::SetData(int index) {
    index_ = index;
    showCardPicture(*cardImage, index);
    // An unnamed frame never creates the label, so the pointer stays null.
    if (nameText)
        nameText->setText(cardName(index));
}

Tween CardFrame::PlayShowDialogAnimation() {
    setScale(0);
    return tween().scale(1, showSeconds).ease(ease::outBack);
}

CardShareButton::CardShareButton(const CardFrame& frame, std::string_view event)
    : ExButton2("Share", ButtonColor::Blue, Sprite::icon("share")) {
    setWidth(shareButtonWidth);
    // The frame is captured by reference and the event as a view, so both must outlive the button.
    // Reading index() inside the handler makes a later SetData() count.
    setHandler("onBtnShareClick", [this, &frame, event] { onBtnShareClick(frame.index(), event); });
}

void CardShareButton::onBtnShareClick(int index, std::string_view event) {
    playClick();
    // The button rests for two seconds, so that quick repeated taps do not share and report again.
    setInteractable(false);
    after(shareRestSeconds, [this] { setInteractable(true); });
    sendCardEvent(event, index);
    NativeShareOlder::textShare(
        fmt::format("{} {}{} Card Name??\n Just unlocked a post card. Can you unlock it as well?",
                    CardCollectionManager::instance().pictureUrl(index), platform::settings().text("cardPageUrl"),
                    exponentOf(index)),
        "");
}

} // namespace zentiq
