/*
 * Flies a diamond to the counter and shows the amount it brings. Both play methods start in
 * prepare(), which puts the shared nodes back to rest, moves this node onto the counter's diamond
 * and books hideMovingStar() for the end of the lifetime. The flight ends in land(), which
 * refreshes the counter, sparkles and punches its diamond; park() then clears up.
 */
#include "game_screen/hud/pieces/diamond_bonus.h"

#include "app/scheduler.h"
#include "app/ui/art.h"
#include "app/ui/kit/pieces.h"
#include "game_screen/hud/pieces/top_bar.h"

namespace zentiq {
namespace {

constexpr float starSide = 92;
constexpr TextStyle valueStyle = style::title.outlined(0.1f, palette::darkText);
/// Under the counter's diamond, where the diamonds land: riding on the flying one, the amount crossed the praise word.
constexpr Vec2 valuePlace{0, -starSide};

constexpr double bonusDelay = 0.5;
constexpr double bonusLifetime = 3;
constexpr double praiseSeconds = 1;
constexpr float peakScale = 2;
constexpr double growSeconds = 0.35;
constexpr double shrinkSeconds = 0.6;
constexpr double flightSeconds = 0.8;

constexpr Vec2 adbreakRewardStartPos{-33, -57};
constexpr double rewardDelay = 0.2;
constexpr double rewardFlightSeconds = 0.5;
constexpr float rewardEndAlpha = 0.3f;

constexpr float punchScale = 0.7f;
constexpr double punchSeconds = 1.8;

constexpr Emitter sparkles{
    .sprite = art::sparkle, .count = 14, .speed = {160, 380}, .size = {28, 56}, .drag = 3, .endScale = 0.3f};

} // namespace

DiamondBonus::DiamondBonus(TopBar& counter) : counter(counter) {
    editLayout().floating = true;
    add(ui::image(art::diamond).as(movingStar).size(starSide).hidden(),
        ui::label("", valueStyle).as(diamondValue).floating().at(valuePlace.x, valuePlace.y),
        ui::make<Particles>(sparkles).as(starParticle).color(palette::diamond));
}

void DiamondBonus::prepare(int diamonds, double lifetime) {
    // A new bonus can start while the last is still playing, so leftover tweens must go before
    // scale and alpha are reset, or they would go on changing them.
    for (Node* part : std::initializer_list<Node*>{movingStar, diamondValue, counter.coinImage}) {
        part->cancelTweens();
        part->setScale(1);
        part->setAlpha(1);
    }
    setWorldPosition(counter.coinImage->worldPosition());
    movingStar->setActive(true);
    diamondValue->setText(fmt::format("+{}", diamonds));
    SchedulerManager::addNewEvent({this, &DiamondBonus::hideMovingStar}, lifetime, false);
}

void DiamondBonus::playMergeBonus(int diamonds, Vec2 from, bool afterPraise) {
    const double wait = afterPraise ? praiseSeconds : 0;
    const double starAnimDelay = bonusDelay + wait;
    isStarAnimRunning_ = true;
    prepare(diamonds, bonusLifetime + wait);
    // Must follow prepare(), which moves the parent node: a position set earlier would be carried
    // along with it.
    movingStar->setWorldPosition(from);
    movingStar->setScale(0);
    diamondValue->setScale(0);

    diamondValue->tween().delay(starAnimDelay).scale(1, growSeconds);
    // Scaling and flight run side by side. Scaling takes 0.35 + 0.6 = 0.95 s and the flight 0.8 s,
    // so the diamond is hidden before it is quite back to scale 1.
    movingStar->tween().delay(starAnimDelay).scale(peakScale, growSeconds).then().scale(1, shrinkSeconds);
    // This node sits on the counter's diamond, so a move to the local origin ends there.
    movingStar->tween().delay(starAnimDelay).move({}, flightSeconds).then([this] {
        movingStar->setActive(false);
        land();
    });
}

void DiamondBonus::playAdBreakReward(int diamonds) {
    prepare(diamonds, bonusLifetime);
    movingStar->setPosition(adbreakRewardStartPos);
    diamondValue->tween().delay(rewardDelay).alpha(rewardEndAlpha, rewardFlightSeconds);
    movingStar->tween()
        .delay(rewardDelay)
        .move({}, rewardFlightSeconds)
        .alpha(rewardEndAlpha, rewardFlightSeconds)
        .then([this] { land(); });
}

void DiamondBonus::land() {
    // The counter's own figure now shows it.
    diamondValue->setText("");
    counter.showDiamonds();
    starParticle->play();
    counter.coinImage->tween().scale(punchScale, punchSeconds).ease(ease::punch).then([this] { park(); });
}

void DiamondBonus::park() {
    // A merge's diamond is already hidden on landing, but an ad reward's rests on the counter at
    // 0.3 alpha until now.
    movingStar->setActive(false);
    starParticle->stop();
}

void DiamondBonus::hideMovingStar() {
    // Refreshed here as well, so the balance appears by the end of the lifetime whether or not the
    // flight has landed.
    counter.showDiamonds();
    park();
    isStarAnimRunning_ = false;
}

} // namespace zentiq
