#include "rewards/milestones/reward_amount.h"

#include "engine/widgets/builders.h"

namespace zentiq {
namespace {

constexpr Vec2 pillSize{420, 116};
constexpr float diamondSide = 140;
constexpr PanelStyle pillStyle{
    .color = palette::well, .radius = PanelStyle::round, .border = 4, .borderColor = palette::diamond.withAlpha(0.45f)};

constexpr double raiseDelay = 0.2;
constexpr double raiseSeconds = 0.3;
constexpr float swollenScale = 1.3f;
constexpr float faintAlpha = 0.1f;

} // namespace

RewardAmount::RewardAmount() {
    setSize(pillSize);
    add(ui::panel(pillStyle).as(coinBack).fill(),
        ui::make<DiamondsShining>(diamondSide).as(diamondsShining).floating(Align::Left).at(-Gap::small, 0),
        ui::label("", style::amount).as(diamondText).fill().margin({diamondSide - Gap::small, 0, Gap::large, 0}));
}

void RewardAmount::show(int amount) {
    diamondText->setText("+" + std::to_string(amount));
}

void RewardAmount::raiseTo(int amount) {
    coinBack->tween().delay(raiseDelay).scale(swollenScale, raiseSeconds).pingPong();
    diamondText->tween()
        .delay(raiseDelay)
        .alpha(faintAlpha, raiseSeconds)
        .then([this, amount] { show(amount); })
        .alpha(1, raiseSeconds);
}

} // namespace zentiq
