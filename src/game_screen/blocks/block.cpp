/*
 * Gives one reusable block its cell, value, colours and animations. `Init` puts it on the board,
 * and `leaveBoard` blanks it and returns it to the host's pool. Its animations run on separate
 * nodes: moves and shrinking on the block itself, colours on its pictures and figure, and the
 * merge swell on `parts`. Each group has to be cancelled separately, so the methods first stop the
 * ones they would clash with.
 */
#include "game_screen/blocks/block.h"

#include "app/globals.h"
#include "app/ui/themes/theme_manager.h"
#include "engine/widgets/builders.h"
#include "game_screen/blocks/crown.h"

namespace zentiq {
namespace {

// Half the gap to the next block, so that a press between two takes the nearer.
constexpr float touchScale = 1.2f;

constexpr double slideTime = 0.2;
constexpr double shortestFall = 0.1;
constexpr double moveAnimTime = 0.15;

constexpr float swellScale = 1.3f;
constexpr double eliminateTime = 0.55;
constexpr double destroyTime = 0.1;
constexpr double destroyFigureTime = 0.3;

} // namespace

Block::Block(BlockHost& host) : host(host) {
    // A row and column of -1 mean that the block is on no cell.
    parts->add(ui::make<Crown>().fill().as(crown));
    UpdateRowCol(-1, -1);
}

void Block::Init(int newRow, int newCol, int exp, bool newInit) {
    UpdateRowCol(newRow, newCol);
    setCatchesPointer(true);
    SetValue(exp, false);
    if (newInit)
        removeCrownAndStars();
}

void Block::UpdateRowCol(int newRow, int newCol) {
    row = newRow;
    col = newCol;
    setName(fmt::format("[{}, {}]", row, col));
}

// A hidden update takes on the new look but leaves the old colours showing, so that a merge
// animation can blend from them to the new ones.
void Block::SetValue(int exp, bool isHiddenUpdate) {
    const BlockTheme& entry = themes().GetBlockTheme(exp);
    // A survivor that changes cells is already on its way to these colours.
    if (!isHiddenUpdate && blend.running() && exp == ValueExp && entry == blockTheme)
        return;

    cancelPartTweens();
    setLook(exp, entry);
    showFigure();
    if (isHiddenUpdate) {
        hideFigure();
        crown->stopStars();
    } else {
        showColors();
    }
}

void Block::DeInit() {
    UpdateRowCol(-1, -1);
    Value = 0;
    ValueExp = 0;
    valueText->setText("");
    stopMoving();
    hide();
}

void Block::hide() {
    // Comes first, as a colour tween still running would paint over the cleared colours.
    cancelPartTweens();
    for (Image* picture : {bgImage, overlay1, overlay2})
        picture->setColor(clearWhite);
    hideFigure();
    removeCrownAndStars();
}

Color Block::getBlockTextColor(bool zeroAlpha) const {
    return zeroAlpha ? blockTheme.textColor.withAlpha(0) : blockTheme.textColor;
}

void Block::StartMoving(Vec2 target, bool useDistTime) {
    double time = slideTime;
    if (useDistTime) {
        // Put in the target's column first, the block falls straight down and the distance is
        // purely vertical. On a board of 8 rows, a fall of 8 block widths takes 0.2 seconds and
        // one of 6 takes 0.15; one of 2 would take 0.05 and is raised to 0.1.
        setX(target.x);
        const double widths = distance(position(), target) / size().x;
        time = std::max(widths * slideTime / globals().boardSize_Rows, shortestFall);
    }
    // An earlier, slower move would otherwise have the last word.
    motion.cancel();
    motion = tween().move(target, time);
}

void Block::moveAfter(double delay, Vec2 target, double seconds) {
    motion.cancel();
    motion = tween().delay(delay).move(target, seconds);
}

void Block::move(Vec2 worldTarget, bool immediate) {
    cancelTweens();
    if (immediate)
        setWorldPosition(worldTarget);
    else
        motion = tween().moveWorld(worldTarget, moveAnimTime).ease(ease::outSine);
}

void Block::stopMoving() {
    cancelTweens();
    // The swell runs on `parts`, so cancelling the block's own tweens does not reach it.
    swell.cancel();
}

// A punch ends where it began, so it must not begin in the middle of a swell.
void Block::shudder(float peak, double seconds) {
    stopMoving();
    setScale(1);
    tween().scale(peak, seconds).ease(ease::punch);
}

void Block::RunMergeAnim(Callback<> onComp) {
    // Must come first: `blendColors` stops the swell and the part tweens, and would end those
    // started below.
    blendColors(frames(30), std::move(onComp));
    figure().tween().colorAlpha(0, frames(10)).delay(frames(2)).colorAlpha(1, frames(12));

    // Not a tween of the block itself: a move that cancels those would leave it swollen for good.
    const auto resize = [this](float scale) { setScale(scale); };
    // An earlier swell may have been stopped halfway, so the scale starts from 1 again.
    setScale(1);
    // The swell lasts 8 + 8 + 6 + 12 = 34 frames, so `onComp`, due after 30, comes while the block
    // is still shrinking back.
    swell = parts->tween()
                .delay(frames(8))
                .value(1, swellScale, frames(8), resize)
                .delay(frames(6))
                .value(swellScale, 1, frames(12), resize);
}

void Block::sprite_RunMergeAnim(Callback<> onComp) {
    blendColors(frames(20), std::move(onComp));
    // This fade would end at frame 23, but the blend ends at 20 and gives the figure its full
    // colour then.
    figure().tween().delay(frames(11)).colorAlpha(1, frames(12));
}

void Block::blendColors(double seconds, Callback<> onComp) {
    stopMoving();
    cancelPartTweens();
    removeCrownAndStars();

    overlay1->tween().color(blockTheme.overlay1Color, seconds);
    overlay2->tween().color(blockTheme.overlay2Color, seconds);
    // Kept in `blend` so that `SetValue` can tell that these colours are already on their way.
    blend = bgImage->tween().color(blockTheme.bgColor, seconds).then([this] {
        figure().cancelTweens();
        figure().setColor(blockTheme.textColor);
    });
    // On its own, so that it still comes when a second merge takes over the colours.
    if (onComp)
        after(seconds, std::move(onComp));
}

void Block::eliminate(Callback<> onComp) {
    crown->stopStars();
    stopMoving();
    tween().scale(0, eliminateTime).ease(ease::inBack).then([this, onComp] { leaveBoard(onComp); });
}

// The block leaves after `destroyTime`, 0.1 seconds, and `hide` then ends the figure's fade, which
// is set to 0.3.
void Block::applyPowerupDestroy(Callback<> onComp) {
    crown->stopStars();
    stopMoving();
    cancelPartTweens();
    figure().tween().colorAlpha(0, destroyFigureTime);
    bgImage->tween().colorAlpha(0, destroyTime);
    tween().delay(destroyTime).then([this, onComp] { leaveBoard(onComp); });
}

// The block is blanked before the pool gets it. `onComp` comes last, when the host may already
// reuse the block, so nothing here may touch it afterwards.
void Block::leaveBoard(const Callback<>& onComp) {
    DeInit();
    host.returnBlockToPool(*this);
    onComp();
}

void Block::setCrown(bool show) {
    crown->setWorn(show && !isInfinity());
}

bool Block::hasCrown() const {
    return crown->worn();
}

void Block::setupStarsOnMergeComp() {
    const int highest = profile().exp;
    // Crowns a block that equals or beats the profile's highest, once that highest has reached
    // `lowestCrownedExp`. With a highest of 12 that qualifies, an 11 gets nothing and a 12 gets
    // the crown and stars.
    if (highest < lowestCrownedExp || ValueExp < highest)
        return;
    setCrown(true);
    crown->startStars();
}

void Block::stopStarsAnimOnBlocks() {
    crown->stopStars();
}

bool Block::isStarAnimRunning() const {
    return crown->starsRunning();
}

void Block::holdStars(bool held) {
    crown->holdStars(held);
}

void Block::removeCrownAndStars() {
    crown->setWorn(false);
    crown->stopStars();
}

void Block::onPress() {
    // The flag holds back presses alone; `onClick` reaches the host either way.
    if (mouseEventEnable)
        host.onMouseEnter(*this);
}

void Block::onClick() {
    host.onBlockClick(*this);
}

bool Block::contains(Vec2 local) const {
    // Shrinking the point is the same as enlarging the box: if the box ends 50 from the origin, a
    // press at 58 counts as 48.3 and hits, and one at 62 counts as 51.7 and misses.
    return localRect().contains(local / touchScale);
}

} // namespace zentiq
