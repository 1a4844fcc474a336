#include "game_screen/hud/pieces/power_up_dock.h"

#include "app/ui/kit/pieces.h"

namespace zentiq {
namespace {

constexpr float dockHeight = 148;
constexpr Vec2 roomyButton{276, 122};
constexpr float narrowestRoomyButton = 250;
constexpr float roomyPicture = 90;
constexpr float compactPicture = 78;
constexpr float sideMargin = 4;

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
        const float figureSize = compact ? style::caption.size : style::value.size;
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
    const float gap = shown > 2 ? Gap::tiny + Gap::tiny / 2 : Gap::small + Gap::tiny / 4;
    const float room = size().x - 2 * sideMargin - gap * static_cast<float>(shown);
    const float width = std::min(room / static_cast<float>(shown + 1), roomyButton.x);
    editLayout().gap = gap;
    for (const auto& [type, powerUpButton] : buttons)
        powerUpButton->fitInto(width);
    videoAdBtn->fitInto(width);
}

} // namespace zentiq
