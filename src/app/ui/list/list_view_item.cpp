/*
 * Fills the parts of one row from a description. `bind` stores the description first, because the
 * steps for pictures, button and badges read `desc_` and not the argument. A template may leave
 * parts out, so each one is checked for null before it is touched. Texts are written on each bind,
 * but a background, button or banner sprite only when the description has one.
 */
#include "app/ui/list/list_view_item.h"

namespace zentiq {
namespace {

/// The shop's video row has a smaller picture than the rest.
constexpr auto videoRowKey = "0";
constexpr Vec2 videoPictureSize{110, 110};

void setText(Label* label, std::string_view text) {
    if (label)
        label->setText(text);
}

void setMarkup(Label* label, std::string_view markup) {
    if (label)
        label->setMarkup(markup);
}

/// Without a sprite the image keeps the one that its template gave it.
void replaceSprite(Image* image, Sprite sprite) {
    if (image && sprite)
        image->setSprite(sprite);
}

void setShown(Node* part, bool shown) {
    if (part)
        part->setActive(shown);
}

} // namespace

void ListviewItem::bind(const ListViewItemDesc& item, Sprite placeholder) {
    desc_ = item;
    replaceSprite(backgroundImage, item.backgroundSprite);
    replaceSprite(rightImage, item.rightImage1Sprite);
    setText(indexText, item.rowIndex);
    setText(leftText1, item.leftText1);
    setText(leftText2, item.leftText2);
    setShown(leftText2, !item.leftText2.empty());
    setMarkup(rightText1, item.rightText1);
    bindPictures(placeholder);
    bindRightButton();
    bindBadges();
}

void ListviewItem::bindPictures(Sprite placeholder) {
    if (leftImage) {
        const bool fixed = desc_.leftImage1Url.empty() && desc_.leftImage1Sprite;
        // The sprite counts only when there is no address. With an address, or with neither, the
        // placeholder goes up first.
        leftImage->show(fixed ? desc_.leftImage1Sprite : placeholder);
        leftImage->load(desc_.leftImage1Url);
        // Both conditions matter: a row with this key whose picture comes from an address keeps
        // its template's size.
        if (fixed && desc_.hiddenField1 == videoRowKey)
            leftImage->setSize(videoPictureSize);
    }
    if (leftImage2) {
        const bool fixed = desc_.leftImage2Url.empty() && desc_.leftImage2Sprite;
        leftImage2->show(fixed ? desc_.leftImage2Sprite : placeholder);
        // The same choice as for the first picture, but this address is a whole one and not a
        // graph path, hence `loadUrl`.
        leftImage2->loadUrl(desc_.leftImage2Url);
    }
}

void ListviewItem::bindRightButton() {
    setText(rightBtnText, desc_.rightBtnText);
    replaceSprite(rightBtnImage, desc_.rightBtnSprite);
    if (rightBtnImage)
        rightBtnImage->setColor(desc_.rightBtnColor);
}

void ListviewItem::bindBadges() {
    // The sprite alone decides whether the banner shows. Its text and colour are set even while it
    // is hidden.
    setShown(leftBannerImage, static_cast<bool>(desc_.leftBannerSprite));
    replaceSprite(leftBannerImage, desc_.leftBannerSprite);
    setText(leftBannerText, desc_.leftBannerText);
    if (leftBannerImage)
        leftBannerImage->setColor(desc_.leftBannerColor);
    setShown(leftImageMask, desc_.leftImageMaskStatus);
    setShown(notiImage, desc_.notiImageStatus);
    setMarkup(notiText, desc_.notiText);
}

} // namespace zentiq
