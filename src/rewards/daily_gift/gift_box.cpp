/*
 * Builds a present from a glow, a hidden halo, a body and a lid, and animates it in two stages: a
 * wobble that loops while the box waits, and an opening that lifts the lid as the halo grows.
 */
#include "rewards/daily_gift/gift_box.h"

namespace zentiq {
namespace {

constexpr float boxSide = 330;
constexpr float haloSide = 680;
constexpr float wobbleDegrees = 20;
constexpr double wobbleSeconds = 1;
constexpr float addToPosY = 200;
constexpr float lidTilt = 7;
constexpr double lidSeconds = 0.2;

} // namespace

GiftBox::GiftBox(const art::GiftBox& look) {
    setSize({boxSide, boxSide});
    add(ui::glow(boxSide * 1.4f), ui::make<Halo>(haloSide).as(spinner).at(0, addToPosY / 2).hidden(),
        ui::image(look.body).size(boxSide), ui::image(look.lid).as(lid).size(boxSide));
}

void GiftBox::wobble() {
    tween().rotate(wobbleDegrees, wobbleSeconds).ease(ease::punch).loop();
}

void GiftBox::standStill() {
    cancelTweens();
    // A loop can be cut off in mid-swing, so the box is set upright again.
    setRotation(0);
}

void GiftBox::openLid() {
    spinner->shine();
    growIn(*spinner, 0, lidSeconds);
    lid->tween().moveY(addToPosY, lidSeconds).rotate(lidTilt, lidSeconds);
}

} // namespace zentiq
