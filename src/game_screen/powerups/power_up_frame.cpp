/*
 * Drives the life of an overlay: opening fits it around the board, borrows the blocks and darkens
 * the rest, then hands over to the derived class; closing undoes this and hands over again through
 * onClosed(). The timed steps belong to one owner that is renewed at closing, so waiting steps do
 * not run on into the next opening. init() must have supplied the grid before a choice is checked.
 */
#include "game_screen/powerups/power_up_frame.h"

#include "app/ui/kit/indicators.h"
#include "app/ui/kit/kit.h"
#include "core/board_view.h"
#include "game_screen/blocks/block.h"

namespace zentiq {
namespace {

constexpr Color darkness = Color::bytes(22, 12, 50);
constexpr float boardRadius = 46;
constexpr float outlineWidth = 8;
constexpr Vec2 footerSize{980, 240};
/// As tall as a one-line toast, which takes the title's place.
constexpr float titleBandHeight = 120;
constexpr float iconSide = 240;
constexpr float sunSide = 330;
constexpr PanelStyle barStyle{
    .color = palette::panel, .radius = 56, .sheen = 0.06f, .lip = 10, .border = 3, .borderColor = palette::rim};

constexpr double backgroundFadeIn = 0.3;
constexpr double partsFadeIn = 0.35;
constexpr double fadeOutSeconds = 0.45;
constexpr double iconGrowSeconds = 0.25;
constexpr double sunTurnSeconds = 10;
constexpr double shakeSeconds = 0.5;
constexpr double cancelShrinkSeconds = 0.15;
constexpr double titleReturnSeconds = 0.25;

/// Centres a bar between two heights of the canvas, and shrinks it if they are too close.
void placeBetween(Node& bar, float bottom, float top) {
    // A bar 240 high in a gap of 180 gets at most 180 / 240 = 0.75, however large the dialog scale
    // is.
    bar.setScale(std::min(dialogScale(), (top - bottom) / bar.size().y));
    bar.setY((bottom + top) / 2);
}

} // namespace

// The exponent is copied at the tap, so that isStillThere() can tell later whether the block has
// changed.
PowerUpFrame::Choice::Choice(Block& block) : view(&block), exp(block.ValueExp) {}

PowerUpFrame::PowerUpFrame(BoardView& board, const PowerUpLook& look) : gameBoard(board) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill, .floating = true};
    // The click panel is added last to lie in front of the rest, so that once active it catches
    // taps meant for the blocks and for the bar alike.
    add(ui::make<CutoutMask>().as(bgImage).fill().color(darkness),
        ui::stack()
            .as(gameBoardReplica)
            .with(ui::panel({.color = look.accent, .radius = boardRadius, .border = outlineWidth, .hollow = true})
                      .as(outline)
                      .fill(),
                  ui::stack().as(blocksHolder).fill(), ui::stack().as(effects).fill()),
        ui::stack()
            .as(headerBand)
            .size(footerSize.x, titleBandHeight)
            .with(ui::label(look.title, style::amount.colored(look.accent)).as(header)),
        footerFor(look), ui::stack().as(clickBlockPanel).fill().catchesPointer());
    setActive(false);
}

Build<Node> PowerUpFrame::footerFor(const PowerUpLook& look) {
    return ui::stack()
        .as(footer)
        .size(footerSize.x, footerSize.y)
        .with(ui::panel(barStyle)
                  .fill()
                  .margin(Insets::xy(0, Gap::medium))
                  .row(Gap::medium)
                  .padding({Gap::medium, 0, Gap::large, barStyle.lip})
                  .with(ui::stack().size(iconSide).with(ui::rays(sunSide, look.accent).as(sun)),
                        ui::label(look.hint, style::heading.wrapped()).fill(),
                        ui::iconButton(Sprite::icon("close"), ButtonColor::Red)
                            .as(backButton)
                            .onClick("onBtnBack", [this] { onBtnBack(); }),
                        ui::stack().as(icon).size(iconSide).floating(Align::Left).at(Gap::medium, Gap::tiny)));
}

void PowerUpFrame::init(float /*gameBoardScale*/, BlockGrid& blockMatrix) {
    // Only the address is kept, so the grid has to outlive its use here.
    GameCoreBlockMatrixRef = &blockMatrix;
}

void PowerUpFrame::activatePowerUpScreen() {
    setActive(true);
    // If the last opening got as far as its effect, blockInput() left the panel active and the
    // button shrunk to nothing.
    clickBlockPanel->setActive(false);
    backButton->setScale(1);
    // The blocks go into a holder inside the replica, so the replica needs the board's place, size
    // and scale before they are lent.
    fitAroundBoard();
    gameBoard.lendBlocksTo(*blocksHolder);

    for (Node* part : std::initializer_list<Node*>{bgImage, outline, header, footer})
        part->setAlpha(0);
    fadeTo(1, backgroundFadeIn, partsFadeIn);
    for (Node* piece : covered)
        piece->tween().alpha(0, backgroundFadeIn);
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
    // The radius is in board units, the hole in those of the canvas: at a board scale of 0.5, 46
    // becomes 23.
    bgImage->setHole(board, boardRadius * gameBoardReplica->scale().x);
    placeBetween(*headerBand, board.max.y, room.max.y);
    placeBetween(*footer, room.min.y, board.min.y);
}

// The active panel is also the sign that the effect has begun. onBtnBack() tests it, so going back
// is refused at once, even while the button is still shrinking.
void PowerUpFrame::blockInput() {
    clickBlockPanel->setActive(true);
    backButton->tween().scale(0, cancelShrinkSeconds);
}

// The two share a place, so neither fades through the other.
void PowerUpFrame::hideTitleFor(double seconds) {
    // An earlier notice may have left a delayed return pending, which would bring the title back
    // in the middle of this one.
    header->cancelTweens();
    header->setAlpha(0);
    const double shown = Notification2::fadeInSeconds + seconds + Notification2::fadeOutSeconds;
    header->tween().delay(shown).alpha(1, titleReturnSeconds);
}

void PowerUpFrame::showTitle() {
    header->cancelTweens();
    header->tween().alpha(1, titleReturnSeconds);
}

// Changes only the look: the overlay stays active, and the covered pieces stay hidden, until
// deactivatePowerUpScreen().
void PowerUpFrame::fadeOut() {
    fadeTo(0, fadeOutSeconds, fadeOutSeconds);
}

void PowerUpFrame::fadeTo(float alpha, double backgroundSeconds, double partsSeconds) {
    for (Node* part : std::initializer_list<Node*>{bgImage, outline, header, footer}) {
        // This also drops a title return still waiting from hideTitleFor(), which could otherwise
        // light the title up during a fade-out.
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

// Returns true even while the effect runs and going back does nothing, so the key counts as
// handled.
bool PowerUpFrame::onBackKey() {
    onBtnBack();
    return true;
}

void PowerUpFrame::deactivatePowerUpScreen(bool isPowerUpUsed) {
    // A second call finds the overlay inactive and stops here, so onClosed() runs once for each
    // opening.
    if (!active())
        return;
    setActive(false);
    // The calling routine may itself be among the steps dropped here, so it should make this call
    // its last act.
    steps.renew();
    for (const Node* part : {icon, sun, blocksHolder})
        part->cancelTweens();
    // A cancelled shake leaves the holder off its place; it goes back before the board takes its
    // blocks.
    blocksHolder->setPosition({});
    for (Node* piece : covered) {
        piece->cancelTweens();
        piece->setAlpha(1);
    }
    gameBoard.takeBlocksBack();
    onClosed(isPowerUpUsed);
}

bool PowerUpFrame::isStillThere(Choice choice) const {
    // A block tapped at exponent 3 that has since become 4 no longer counts, even if the same view
    // is still on the grid.
    return grid().holds(*choice.view) && choice.view->ValueExp == choice.exp;
}

void PowerUpFrame::shake(float strength) {
    // The punch ease swings out and comes back to the start. A strength of 12 aims 4 to the side
    // and 12 down.
    blocksHolder->tween().move({strength / 3, -strength}, shakeSeconds).ease(ease::punch);
}

// Beside the overlay and not in it, so that they fly on when it has closed.
void PowerUpFrame::scatter(const Emitter& emitter, const Block& block, Color color) {
    auto& particles = parent()->make<Particles>(emitter);
    particles.setWorldPosition(block.worldPosition());
    particles.setColor(color);
    particles.play();
    // The timer belongs to the particles and not to the steps of the opening, so closing the
    // overlay does not cancel it. It waits for the longest life a particle can have.
    particles.after(emitter.life.high, [&particles] { particles.destroy(); });
}

} // namespace zentiq
