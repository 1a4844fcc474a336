#include "game_screen/hud/pieces/power_up_dock.h"

#include "app/ui/kit/pieces.h"
#include "engine/scene/stage.h"

#include <cmath>

namespace zentiq {
namespace {

constexpr float dockHeight = 148;
constexpr Vec2 roomyButton{276, 122};
constexpr float narrowestRoomyButton = 250;
constexpr float roomyPicture = 90;
constexpr float compactPicture = 78;
/// Large enough to stay readable while the board-full pulse squeezes the button, which it does to 0.89 of its size.
constexpr float compactFigure = 36;
constexpr float sideMargin = 4;
/// Beyond a swollen button's edge, so that rounding never lets it touch what is beside it.
constexpr float swellClearance = 4;

constexpr double powerUpFade = 0.4;
constexpr double videoFade = 0.5;

void fadeIn(Node& button, double seconds) {
    button.cancelTweens();
    button.setAlpha(0);
    button.setActive(true);
    button.tween().alpha(1, seconds);
}

} // namespace

/// A picture and an amount of diamonds: side by side, or one above the other when the dock is crowded.
class DockButton : public ExButton {
public:
    DockButton(Sprite picture, ButtonColor color) : ExButton("", color, picture) {
        content().editLayout().gap = 0;
        content().add(ui::row().with(ui::image(art::diamond).as(gem), ui::label("", label().style()).as(amount)));
        setActive(false);
        fitInto(roomyButton.x);
    }

    void fitInto(float width) {
        const bool compact = width < narrowestRoomyButton;
        const float figureSize = compact ? compactFigure : style::value.size;
        const float pictureSide = compact ? compactPicture : roomyPicture;
        setSize({width, roomyButton.y});
        content().editLayout().flow = compact ? Flow::Column : Flow::Row;
        icon().setSize({pictureSide, pictureSide});
        icon().editLayout().margin = compact ? Insets{.top = -Gap::small, .bottom = -Gap::tiny} : Insets{};
        gem->setSize({figureSize, figureSize});
        gem->editLayout().margin = {.left = compact ? 0 : Gap::tiny / 2, .right = Gap::tiny / 2};
        amount->setStyle(amount->style().sized(figureSize));
        amount->setMaxWidth(width - figureSize - Gap::small - (compact ? 0 : pictureSide + Gap::small + Gap::tiny));
    }

    Label* amount = nullptr;

private:
    Node* gem = nullptr;
};

PowerUpDock::PowerUpDock(const std::function<void(int)>& onPowerUpClick, std::function<void()> onVideoClick) {
    editLayout() = {.width = Sizing::Fill, .flow = Flow::Row};
    setHeight(dockHeight);
    for (const PowerUp& powerUp : powerUps)
        add(ui::make<DockButton>(powerUp.picture, ButtonColor::Violet)
                .as(buttons[powerUp.type])
                .onClick(powerUp.buttonName, [onPowerUpClick, type = powerUp.type] { onPowerUpClick(type); }));
    add(ui::make<DockButton>(art::video, ButtonColor::Amber)
            .as(videoAdBtn)
            .onClick("onBtnVideoAdClick", std::move(onVideoClick)));
}

ExButton& PowerUpDock::button(int type) const {
    return *buttons.at(type);
}

void PowerUpDock::reveal(int type) {
    fadeIn(button(type), powerUpFade);
    shareOutWidth();
}

void PowerUpDock::setPrice(int type, int price) {
    buttons.at(type)->amount->setText(std::to_string(price));
}

void PowerUpDock::offerVideo(bool available) {
    if (!available)
        videoAdBtn->setActive(false);
    else if (!videoAdBtn->active())
        fadeIn(*videoAdBtn, videoFade);
}

void PowerUpDock::setVideoReward(std::string_view text) {
    videoAdBtn->amount->setText(text);
}

// The video button always counts, so that the others keep their size when it comes and goes.
void PowerUpDock::shareOutWidth() {
    const auto shown = std::ranges::count_if(buttons, [](const auto& entry) { return entry.second->active(); });
    const auto gaps = static_cast<float>(shown);
    const auto count = gaps + 1;
    const float room = size().x - 2 * sideMargin;
    float gap = shown > 2 ? Gap::tiny + Gap::tiny / 2 : Gap::small + Gap::tiny / 4;
    float width = std::min((room - gap * gaps) / count, roomyButton.x);
    float outerMargin = 0;
    if (const SwellRoom swell = swellRoom(); swell.share * width + swellClearance > gap) {
        // Every gap widens alike, so that the row stays even while one of them keeps room for a button to swell.
        width = std::min(width, (room - swellClearance * gaps) / (count + swell.share * gaps));
        gap = swell.share * width + swellClearance;
        outerMargin = std::max(0.0f, gap - swell.edge);
        width = std::min(width, (room - gap * gaps - outerMargin) / count);
    }
    editLayout().gap = gap;
    for (const auto& [type, powerUpButton] : buttons) {
        powerUpButton->fitInto(width);
        powerUpButton->editLayout().margin = {.left = type == swelling ? outerMargin : 0};
    }
    videoAdBtn->fitInto(width);
}

PowerUpDock::SwellRoom PowerUpDock::swellRoom() const {
    const auto found = buttons.find(swelling);
    if (found == buttons.end() || !found->second->active())
        return {};
    // The first button's other side is the edge of the screen, beyond the dock's own side.
    return {.share = (swellScale - 1) / 2, .edge = (stage().canvasSize().x - size().x) / 2 + sideMargin};
}

void PowerUpDock::keepRoomToSwell(int type, float scale) {
    swelling = type;
    swellScale = scale;
    // The widths follow when a button is revealed, once the dock has been laid out.
    setHeight(std::max(dockHeight, std::ceil(roomyButton.y * scale + 2 * swellClearance)));
}

} // namespace zentiq
