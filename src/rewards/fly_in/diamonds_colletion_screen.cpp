/*
 * Bursts a large diamond, seven small ones and some sparkles out over a glow, then sends the
 * diamonds to a counter one after another. The constructor places the diamonds, open grows them
 * in, and fly starts once the last has grown. Each landing steps the count and hides the diamond,
 * and the last one in flightOrder calls the opener's onPop and closes the screen. The flight reads
 * the target from the screen's data, which aimAt fills in.
 */
#include "app/screens/screen.h"
#include "app/ui/kit/celebration.h"
#include "rewards/fly_in/count_up.h"
#include "rewards/fly_in/diamonds_colletion_screen_data.h"

namespace zentiq {
namespace {

/// One piece of the burst.
struct Piece {
    Vec2 position;
    float side;
    double delay;
};

constexpr std::array<Piece, 7> coinPlan{{
    {{-200, 70}, 130, 0.045},
    {{-80, 200}, 120, 0.066},
    {{190, 130}, 140, 0.099},
    {{80, 230}, 100, 0.1155},
    {{-150, -130}, 125, 0.1485},
    {{210, -60}, 115, 0.165},
    {{50, -200}, 135, 0.2145},
}};
constexpr std::array<Piece, 4> starPlan{{
    {{-250, 220}, 96, 0.0825},
    {{290, 40}, 80, 0.099},
    {{-290, -50}, 72, 0.132},
    {{190, -210}, 100, 0.1485},
}};
// Indexes into coinPlan, which must each appear once: a coin left out would never land.
constexpr std::array<size_t, coinPlan.size()> flightOrder{1, 0, 3, 2, 5, 4, 6};

constexpr float mainCoinSide = 280;
constexpr float glowSide = 820;
constexpr double starTime = 0.0825;
constexpr double coinTime = 0.099;
constexpr double glowGrowSeconds = 0.33;
constexpr double glowShrinkSeconds = 0.0825;
constexpr size_t glowLeavesOnTurn = 5;

constexpr double mainCoinDelay = 0.05;
constexpr double mainCoinShrinkSeconds = 0.1325;
constexpr double flightSeconds = 0.084;

/// Each sets off as the one before it lands.
constexpr double departureOf(size_t turn) {
    // Turn 0 leaves at 0.05 + 0.084 = 0.134 seconds, when the large diamond lands, and turn 6 at
    // 0.638.
    return mainCoinDelay + flightSeconds * static_cast<double>(turn + 1);
}

/// Diamonds burst out in the middle of the screen and dart to a counter one by one.
class DiamondsColletionScreen : public Screen<DiamondsColletionScreenData> {
public:
    DiamondsColletionScreen() {
        add(ui::make<Halo>(glowSide, palette::blue).as(mainGlow));
        for (const Piece& coin : coinPlan)
            coinList.push_back(&place(art::diamond, coin));
        add(ui::image(art::diamond).size(mainCoinSide).as(mainCoin));
    }

private:
    Node& place(Sprite picture, const Piece& piece) {
        return adopt(ui::image(picture).size(piece.side).at(piece.position.x, piece.position.y));
    }

    void open() override {
        count = {data.coinText, data.coinsAdded, data.isCredited};
        // With nothing to count there is no burst, but the opener still gets its onPop.
        if (count.isEmpty())
            return pop();
        showAtOnce();
        growIn(*mainCoin, 0, coinTime);
        growIn(*mainGlow, 0, glowGrowSeconds);
        for (const Piece& plan : starPlan) {
            Node& star = place(art::sparkle, plan);
            // The sparkle starts to pulse only when it has grown in, so the two scale animations
            // do not fight.
            growIn(star, plan.delay, starTime).then([&star] { star.tween().scale(0, starTime).pingPong().loop(); });
        }
        for (size_t i = 0; i < coinPlan.size(); ++i)
            growIn(*coinList[i], coinPlan[i].delay, coinTime);
        after(coinPlan.back().delay + coinTime, [this] { fly(); });
    }

    void fly() {
        // The shrinking starts at once and the move 0.05 seconds later; they end at 0.1325 and
        // 0.134 seconds, so the diamond has the icon's size when it lands.
        mainCoin->tween().scale(landingScale(*mainCoin), mainCoinShrinkSeconds);
        mainCoin->tween().delay(mainCoinDelay).moveWorld(data.topBannerCoinPos, flightSeconds).then([this] {
            land(*mainCoin);
        });
        for (size_t turn = 0; turn < flightOrder.size(); ++turn) {
            Node& coin = *coinList[flightOrder[turn]];
            coin.tween()
                .delay(departureOf(turn))
                .moveWorld(data.topBannerCoinPos, flightSeconds)
                .scale(landingScale(coin), flightSeconds)
                .then([this, &coin] { land(coin); });
        }
        // Leaves with turn 5, at 0.554 seconds, and is gone just before the last diamond sets off.
        mainGlow->tween().delay(departureOf(glowLeavesOnTurn)).scale(0, glowShrinkSeconds);
    }

    // A diamond 140 wide that flies to an icon 70 wide ends at a scale of 0.5.
    float landingScale(const Node& coin) const { return data.topBannerCoinSize.x / coin.size().x; }

    void land(Node& coin) {
        count.step();
        coin.setActive(false);
        // The large diamond is not in coinList, so it steps the count but can never close the
        // screen.
        if (&coin == coinList[flightOrder.back()])
            pop();
    }

    void pop() {
        data.onPop();
        close();
    }

    Node* mainGlow = nullptr;
    Node* mainCoin = nullptr;
    std::vector<Node*> coinList;
    CountUp count;
};

const bool registered = registerScreen<DiamondsColletionScreen>(
    {.type = ScreenType::DiamondsColletionScreen, .isSmallScreen = true, .animationOff = true, .dimsBehind = false});

} // namespace

void DiamondsColletionScreenData::aimAt(const Node& icon, Label& label) {
    // Position and size are copied here, so the flight does not follow an icon that moves or
    // resizes later.
    topBannerCoinPos = icon.worldPosition();
    topBannerCoinSize = icon.worldRect().size();
    coinText = &label;
}

} // namespace zentiq
