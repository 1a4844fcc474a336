/*
 * Shows a sprite or a bitmap in the node's box, the bitmap winning while one is set. Layout asks
 * naturalLength for the picture's length, pictureRect fits the picture into the box, and paint
 * chooses nine slices, a sector or a cropped rectangle. Fit and fill matter only to painting, so
 * changing them leaves the layout valid.
 */
#include "engine/widgets/image.h"

#include "engine/draw/graphics.h"
#include "engine/draw/painter.h"

namespace zentiq::engine {
namespace {

const Region& regionOf(const std::shared_ptr<const Bitmap>& bitmap) {
    Atlas& atlas = Graphics::instance().atlas;
    // Keyed by address, so a bitmap already in the atlas is not inserted again.
    const Region* known = atlas.find({bitmap.get()});
    return known ? *known : atlas.insert({bitmap.get()}, *bitmap, {}, bitmap);
}

/// Where `piece` lies within `whole`, from (0, 0) to (1, 1).
Rect shareOf(const Rect& piece, const Rect& whole) {
    const Vec2 perUnit{1 / whole.size().x, 1 / whole.size().y};
    return {(piece.min - whole.min) * perUnit, (piece.max - whole.min) * perUnit};
}

} // namespace

void Image::setSprite(Sprite sprite) {
    // An unchanged sprite must still go through when a bitmap covers it.
    if (sprite == sprite_ && !bitmap_)
        return;
    sprite_ = sprite;
    source = sprite ? &Graphics::instance().sprites.source(sprite) : nullptr;
    bitmap_.reset();
    invalidateLayout();
}

void Image::setBitmap(std::shared_ptr<const Bitmap> bitmap) {
    bitmap_ = std::move(bitmap);
    invalidateLayout();
}

void Image::setFill(Fill kind, float amount) {
    fill = kind;
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Vec2 Image::pictureSize() const {
    return bitmap_ ? bitmap_->size() : source ? source->size : Vec2{};
}

float Image::naturalLength(int axis) const {
    const Vec2 picture = pictureSize();
    const int other = 1 - axis;
    // A 200 by 100 picture given height 50 becomes 100 wide.
    const bool followsOther = layout().sizing(other) != Sizing::Hug && picture[other] > 0 && sprite_.slice <= 0;
    return followsOther ? size()[other] * picture[axis] / picture[other] : picture[axis];
}

Rect Image::pictureRect() const {
    const Rect box = localRect();
    if (fit == Fit::Stretch || sprite_.slice > 0)
        return box;
    const Vec2 picture = pictureSize();
    // A 200 by 100 picture in a 100 by 100 box has zooms 0.5 and 1: Contain gives 100 by 50, Cover
    // 200 by 100.
    const Vec2 zoom{box.size().x / picture.x, box.size().y / picture.y};
    return Rect::around(box.centre(),
                        picture * (fit == Fit::Cover ? std::max(zoom.x, zoom.y) : std::min(zoom.x, zoom.y)));
}

void Image::paint(Painter& painter) const {
    const Vec2 picture = pictureSize();
    // Without bitmap or sprite the size is zero, so the null source is never dereferenced below.
    if (picture.x <= 0 || fillAmount <= 0 || !painter.isInView(localRect()))
        return;
    painter.setAdditive(additive);
    SpriteLibrary& sprites = Graphics::instance().sprites;
    const Rect whole = pictureRect();
    if (sprite_.slice > 0 && !bitmap_)
        return painter.nineSlice(sprites.region(*source, painter.density()), whole, color(), sprite_.slice,
                                 {sprite_.slice / picture.x, sprite_.slice / picture.y});

    const float zoom = std::max(whole.size().x / picture.x, whole.size().y / picture.y);
    const Region& region = bitmap_ ? regionOf(bitmap_) : sprites.region(*source, painter.density() * zoom);
    if (fill == Fill::Radial && fillAmount < 1)
        return painter.sector(region, whole, color(), fillAmount);

    Rect shown = whole.intersection(localRect());
    const int axis = fill == Fill::Vertical ? 1 : 0;
    // Fill counts along the visible part, and shareOf then crops the picture instead of squeezing
    // it.
    shown.max[axis] = mix(shown.min[axis], shown.max[axis], fillAmount);
    painter.image(region, shown, color(), shareOf(shown, whole));
}

} // namespace zentiq::engine
