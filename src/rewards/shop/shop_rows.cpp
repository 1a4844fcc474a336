/*
 * Decides what the shop offers and how each offer looks. readShopRows produces either nothing or a
 * single rewarded video row, describeShopRow turns a row into the values the list shows, and
 * buildShopRow creates the widgets that the item points to. The product id travels in
 * hiddenField1, and the shop screen finds a clicked row by product id.
 */
#include "rewards/shop/shop_rows.h"

#include "app/app_manager.h"
#include "app/codes.h"
#include "app/records/rewards.h"
#include "app/ui/abbreviation.h"
#include "app/ui/kit/kit.h"
#include "app/utillites.h"
#include "online/ads/ads_manager.h"

namespace zentiq {
namespace {

constexpr Sprite freeBannerSprite{"shop/tag"};
constexpr Sprite videoBtnSprite = Sprite::icon("play_arrow");
constexpr Color freeBannerColor = Color::bytes(253, 21, 21);

constexpr float rowHeight = 250;
constexpr float pictureWellSide = 170;
constexpr float diamondSide = 104;
constexpr float buttonWidth = 250;
constexpr float playSymbolSide = 104;
/// The tag hangs over the row's top edge, and its notch takes no text.
constexpr float tagRise = 34;
constexpr Insets tagFront{0, 0, 24, 8};

} // namespace

std::vector<ShopRow> readShopRows() {
    const auto reward = app().getReward(RewardTypes::VIDEOAD);
    // An offer needs a reward record, a ready ad and a connection; if one is missing the shop is
    // empty. The record is tested here because its hints are read below.
    if (!reward || !ads().isRewardedVideoAvailable() || !Utillites::isInternetAvailable())
        return {};
    // order and type keep their default of 0, and type 0 is what makes isVideoReward true.
    return {{.productId = "0", .name = "Video Ad", .tag = "FREE!", .quantity = reward->hints}};
}

ListViewItemDesc describeShopRow(const ShopRow& row) {
    ListViewItemDesc item{.leftText1 = AbbreviationUtility::groupDigits(row.quantity),
                          .leftText2 = row.name,
                          .rightImage1Sprite = art::diamond,
                          .rightBtnColor = white,
                          .hiddenField1 = row.productId,
                          .hiddenField2 = std::to_string(row.type)};
    // The banner, video picture and play symbol belong to video rows alone. A row of another type
    // keeps the item's defaults for these fields.
    if (row.isVideoReward()) {
        item.leftImage1Sprite = art::video;
        item.leftBannerSprite = freeBannerSprite;
        item.leftBannerColor = freeBannerColor;
        item.leftBannerText = row.tag;
        item.rightBtnSprite = videoBtnSprite;
        item.rightBtnText.clear();
    }
    return item;
}

// Builds the widgets with empty texts and pictures and stores a pointer to each in the item. The
// position is ignored, so all rows share one layout.
void buildShopRow(ListviewItem& item, size_t /*position*/) {
    auto button = ui::button("", ButtonColor::Amber, videoBtnSprite).as(item.rightButton).width(buttonWidth);
    button->icon().setSize({playSymbolSide, playSymbolSide});
    // Taken while the builder still holds the button, since std::move gives it away to the card
    // below.
    item.rightBtnImage = &button->icon();
    // The margin above the card equals the distance the tag is raised, 34, which leaves the tag
    // room to overhang.
    item.add(ui::card()
                 .height(rowHeight)
                 .margin({.top = tagRise})
                 .row(Gap::medium)
                 .with(ui::well().size(pictureWellSide).with(ui::make<PlayerPicture>().as(item.leftImage)),
                       ui::column()
                           .fillWidth()
                           .align(Align::Left)
                           .with(ui::row(Gap::small)
                                     .with(ui::image().as(item.rightImage).size(diamondSide),
                                           ui::label("", style::amount).as(item.leftText1)),
                                 ui::label("", style::caption.sized(40)).as(item.leftText2)),
                       std::move(button),
                       ui::image(freeBannerSprite)
                           .as(item.leftBannerImage)
                           .floating(Align::TopLeft)
                           .at(Gap::small, tagRise)
                           .padding(tagFront)
                           .with(ui::label("", style::value).as(item.leftBannerText))));
}

} // namespace zentiq
