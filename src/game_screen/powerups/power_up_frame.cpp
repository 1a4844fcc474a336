#include "game_screen/powerups/power_up_frame.h"

#include "app/texts.h"
#include "app/ui/kit/kit.h"
#include "core/board_view.h"
#include "engine/widgets/particles.h"
#include "game_screen/blocks/block.h"

namespace zentiq {
namespace {

constexpr Color darkness = Color::bytes(22, 12, 50, 250);
constexpr float boardRadius = 46;
constexpr float outlineWidth = 8;
constexpr float headerHeight = 170;
constexpr float iconSide = 200;
constexpr float sunSide = 340;
constexpr float cancelWidth = 400;

constexpr double backgroundFadeIn = 0.3;
constexpr double partsFadeIn = 0.35;
constexpr double fadeOutSeconds = 0.45;
constexpr double iconGrowSeconds = 0.25;
constexpr double sunTurnSeconds = 10;
constexpr double shakeSeconds = 0.5;

constexpr Emitter sparkBurst{.sprite = art::sparkle,
                             .count = 18,
                             .life = {0.35f, 0.6f},
                             .speed = {500, 1100},
                             .size = {36, 76},
                             .spin = {-180, 180},
                             .drag = 4,
                             .endScale = 0.2f};

/// Centres a bar between two heights of the canvas, and shrinks it if they are too close.
void placeBetween(Node& bar, float bottom, float top) {
    bar.setScale(std::min(dialogScale(), (top - bottom) / bar.size().y));
    bar.setY((bottom + top) / 2);
}

} // namespace

PowerUpFrame::Choice::Choice(Block& block) : view(&block), exp(block.ValueExp) {}

PowerUpFrame::PowerUpFrame(BoardView& board, const PowerUpLook& look) : gameBoard(board) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill, .floating = true};
    add(ui::make<CutoutMask>().as(bgImage).fill().color(darkness),
        ui::stack()
            .as(gameBoardReplica)
            .with(ui::panel({.color = look.accent, .radius = boardRadius, .border = outlineWidth, .hollow = true})
                      .as(outline)
                      .fill(),
                  ui::stack().as(blocksHolder).fill(), ui::stack().as(effects).fill()),
        ui::button(Texts::ButtonsTexts::cancel, ButtonColor::Violet, Sprite::icon("close"))
            .as(footer)
            .width(cancelWidth)
            .onClick("onBtnBack", [this] { onBtnBack(); }),
        ui::row(Gap::large)
            .as(header)
            .height(headerHeight)
            .with(ui::stack()
                      .size(iconSide, headerHeight)
                      .with(ui::rays(sunSide, look.accent).as(sun), ui::stack().as(icon).size(iconSide).floating()),
                  ui::column()
                      .align(Align::Left)
                      .with(ui::label(look.title, style::title.colored(look.accent)),
                            ui::label(look.hint, style::body.wrapped(false)))),
        ui::stack().as(clickBlockPanel).fill().catchesPointer());
    setActive(false);
}

void PowerUpFrame::init(float /*gameBoardScale*/, BlockGrid& blockMatrix) {
    GameCoreBlockMatrixRef = &blockMatrix;
}

void PowerUpFrame::activatePowerUpScreen() {
    setActive(true);
    clickBlockPanel->setActive(false);
    fitAroundBoard();
    gameBoard.lendBlocksTo(*blocksHolder);

    for (Node* part : std::initializer_list<Node*>{bgImage, outline, header, footer})
        part->setAlpha(0);
    fadeTo(1, backgroundFadeIn, partsFadeIn);
    icon->setScale(0);
    icon->tween().scale(1, iconGrowSeconds);
    spin(*sun, sunTurnSeconds);
    onOpened();
}

// The board's own frame and tiles show through a hole, so they are right in every theme.
void PowerUpFrame::fitAroundBoard() {
    const Rect board = gameBoard.worldRect();
    const Rect room = worldRect().inset(bannerInsets());
    // Not the scale that `init` was told: the bars may have left the board less room.
    gameBoardReplica->setScale(gameBoard.scale());
    gameBoardReplica->setSize(gameBoard.size());
    gameBoardReplica->setWorldPosition(board.centre());
    bgImage->setHole(board, boardRadius * gameBoardReplica->scale().x);
    placeBetween(*header, board.max.y, room.max.y);
    placeBetween(*footer, room.min.y, board.min.y);
}

void PowerUpFrame::fadeOut() {
    fadeTo(0, fadeOutSeconds, fadeOutSeconds);
}

void PowerUpFrame::fadeTo(float alpha, double backgroundSeconds, double partsSeconds) {
    for (Node* part : std::initializer_list<Node*>{bgImage, outline, header, footer}) {
        part->cancelTweens();
        part->tween().alpha(alpha, part == bgImage ? backgroundSeconds : partsSeconds);
    }
}

void PowerUpFrame::onBtnBack() {
    if (clickBlockPanel->active())
        return;
    playClick();
    deactivatePowerUpScreen(false);
}

bool PowerUpFrame::onBackKey() {
    onBtnBack();
    return true;
}

void PowerUpFrame::deactivatePowerUpScreen(bool isPowerUpUsed) {
    if (!active())
        return;
    setActive(false);
    steps.renew();
    for (const Node* part : {icon, sun, blocksHolder})
        part->cancelTweens();
    blocksHolder->setPosition({});
    gameBoard.takeBlocksBack();
    onClosed(isPowerUpUsed);
}

bool PowerUpFrame::isStillThere(Choice choice) const {
    return grid().holds(*choice.view) && choice.view->ValueExp == choice.exp;
}

void PowerUpFrame::shake(float strength) {
    blocksHolder->tween().move({strength / 3, -strength}, shakeSeconds).ease(ease::punch);
}

// Beside the overlay and not in it, so that they fly on when it has closed.
void PowerUpFrame::throwSparks(Vec2 world, Color color) {
    auto& sparks = parent()->make<Particles>(sparkBurst);
    sparks.setWorldPosition(world);
    sparks.setColor(color.lighter(0.5f));
    sparks.play();
    sparks.after(sparkBurst.life.high, [&sparks] { sparks.destroy(); });
}

} // namespace zentiq
