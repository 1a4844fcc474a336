/*
 * Shows a combo count near the last merged block and, for a large enough cascade, a praise word.
 * playTextAnim() packs its arguments into a Cascade, parks whatever still plays, and starts one of
 * three styles chosen by a global setting. A style calls showCombo() and then showWord(), either
 * overlapping or one after the other, and ends the word with park(). The styles share the same
 * nodes, so park() must come before a new run, and showWord() resets what an earlier one left
 * behind.
 */
#include "game_screen/effects/good_job_anim.h"

#include "app/ui/art.h"
#include "app/ui/kit/pieces.h"
#include "app/ui/sound_controller.h"
#include "app/ui_globals.h"
#include "engine/scene/stage.h"
#include "game_screen/effects/praise_words.h"
#include "game_screen/hud/pieces/board_alert.h"
#include "platform/random.h"

namespace zentiq {
namespace {

// Compared with the integer mergeTextAnimType, so the order fixes the values: 0, 1 and 2.
enum Style { Green, Yellow, Moving };

constexpr double soundDelay = 0.6;
constexpr float scaleNormal = 1.1f;
constexpr float scaleDown = 0.9f;
constexpr float scaleUp = 1.5f;
/// A step of the word's animation.
constexpr double coTime = frames(2);
constexpr double slowStep = 0.033;

constexpr Vec2 comboSize{320, 110};
constexpr float edgeClearance = 100;
constexpr float edgeShift = 90;
/// As wide as the board when it is at its largest.
constexpr float widestWord = 640;
/// Between the combo's letters and the board's rim, or the warning's glow inside it.
constexpr float rimClearance = 12;
constexpr Vec2 backingSize{900, 360};
constexpr float burstSide = 900;

constexpr TextStyle comboStyle = style::amount.outlined(0.13f, palette::darkText);
constexpr TextStyle wordStyle = style::hero.sized(124);
constexpr TextStyle greenWord = wordStyle.colored(Color::hex(0x9CFF6B)).outlined(0.09f, Color::hex(0x0C4A26));
constexpr TextStyle yellowWord = wordStyle.colored(palette::gold).outlined(0.09f, Color::hex(0x6B2F00));
constexpr TextStyle movingWord = wordStyle.colored(Color::hex(0xFFE680)).outlined(0.09f, Color::hex(0x5A1499));

constexpr std::array<Sprite, 8> greenParticleSprites{{{"praise/burst_0"},
                                                      {"praise/burst_1"},
                                                      {"praise/burst_2"},
                                                      {"praise/burst_3"},
                                                      {"praise/burst_4"},
                                                      {"praise/burst_5"},
                                                      {"praise/burst_6"},
                                                      {"praise/burst_7"}}};
constexpr Emitter stars{.sprite = art::star,
                        .count = 26,
                        .area = {360, 60},
                        .speed = {300, 900},
                        .size = {36, 76},
                        .spin = {-240, 240},
                        .gravity = 500,
                        .drag = 2,
                        .endScale = 0.4f};

// Changes only the letters a to z; other bytes, such as those of accented UTF-8 letters, pass
// unchanged.
std::string upperCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'a' && letter <= 'z')
            letter += 'A' - 'a';
    return text;
}

} // namespace

bool GoodJobAnim::Cascade::earnsWord() const {
    return mergeCount >= uiGlobals().minMergeCountForAnim;
}

std::string GoodJobAnim::Cascade::drawWord() const {
    const auto texts = praiseWords(mergeCount);
    return std::string(texts[platform::Random::instance().range(0, static_cast<int>(texts.size()))]);
}

GoodJobAnim::GoodJobAnim() {
    editLayout().floating = true;
    add(ui::stack().as(effect).with(
            ui::make<Particles>(stars).as(particles), ui::image().as(greenSpriteAnimImage).size(burstSide),
            ui::stack().as(wordGroup).with(
                ui::glow(0).as(backing).size(backingSize.x, backingSize.y).fit(Image::Fit::Stretch),
                ui::label("", wordStyle).as(word).maxWidth(widestWord))),
        ui::label("", comboStyle).as(comboText).size(comboSize.x, comboSize.y));
    // Comes last, as it uses the pointers that the tree above fills in.
    park();
}

void GoodJobAnim::playTextAnim(Vec2 position, int mergeCount, bool enabled, Rect lastBlockRect) {
    const Cascade cascade{position, mergeCount, {toLocal(lastBlockRect.min), toLocal(lastBlockRect.max)}};
    // Timed on this node and not on one of the parts, so the park() below doesn't cancel it.
    if (cascade.earnsWord())
        after(soundDelay, [] { sounds().playMergeTextSfx(); });

    park();
    const int type = uiGlobals().mergeTextAnimType;
    if (type == Green)
        PlayGreenTextAnim(cascade);
    else if (type == Yellow && enabled)
        PlayYellowTextAnim(cascade);
    else if (type == Moving)
        playTextMoveAnim(cascade);
}

// Tasks go first, so that no pending step can show or move a part after it is hidden.
void GoodJobAnim::park() {
    for (const Node* part : std::initializer_list<Node*>{comboText, effect, wordGroup, backing, word})
        part->cancelTasks();
    comboText->setActive(false);
    effect->setActive(false);
    // A burst cancelled halfway never reaches its own hiding step.
    greenSpriteAnimImage->setActive(false);
    particles->stop();
}

// Moves a label near the screen's side 90 units inwards. On a screen 1080 wide, a block at 300
// gives 300 + 260 > 540 and so 210; at -300 it gives -210, and at 200 nothing changes.
float GoodJobAnim::getXPos(float blockX) const {
    const float screenHalfWidth = stage().displaySize().x / 2;
    const float textHalfWidth = comboSize.x / 2 + edgeClearance;
    // At 0 there is no nearer side, yet copysign would still pick one.
    const bool nearEdge = blockX != 0 && std::abs(blockX) + textHalfWidth > screenHalfWidth;
    return nearEdge ? blockX - std::copysign(edgeShift, blockX) : blockX;
}

Vec2 GoodJobAnim::keptOnBoard(Vec2 wanted) const {
    const Rect board{toLocal(parent()->worldRect().min), toLocal(parent()->worldRect().max)};
    const Rect room = board.inset(Insets::all(BoardAlert::depthInside + rimClearance));
    // Half the text's size, so that its edges and not just its centre stay in the room: with a
    // room up to 300 and a half width of 80, a wish for 290 becomes 220.
    const Vec2 half = comboText->textRect().size() / 2;
    return {std::clamp(wanted.x, room.min.x + half.x, std::max(room.min.x, room.max.x - half.x)),
            std::clamp(wanted.y, room.min.y + half.y, std::max(room.min.y, room.max.y - half.y))};
}

Tween GoodJobAnim::showCombo(const Cascade& cascade, float below, const ComboDrift& drift) {
    const Vec2 block = cascade.block.centre();
    // Set before keptOnBoard(), which measures this text.
    comboText->setText(fmt::format("组合x{}", cascade.mergeCount));
    // A cascade that ends in the bottom row drifts no further than the board's rim.
    const Vec2 start = keptOnBoard({getXPos(block.x), block.y - below});
    comboText->setPosition(start);
    comboText->setAlpha(0);
    comboText->setActive(true);
    // The drift and the fade run side by side. The fade is returned, so a caller's then() runs
    // once the label is hidden.
    comboText->tween().moveY(keptOnBoard(start - Vec2{0, drift.drop}).y, drift.dropSeconds);
    return comboText->tween()
        .alpha(1, drift.fadeIn)
        .delay(drift.hold)
        .alpha(drift.endAlpha, drift.fadeOut)
        .then([this] { comboText->setActive(false); });
}

// It starts out with no size and no opacity.
void GoodJobAnim::showWord(const Cascade& cascade, std::string_view text, const TextStyle& style) {
    effect->setActive(true);
    effect->setWorldPosition(cascade.position);
    // Undoes the moving style, which leaves the group 600 units up.
    wordGroup->setPosition({});
    wordGroup->setScale(0);
    backing->setAlpha(0);
    word->setStyle(style);
    word->setText(text);
    word->setAlpha(0);
}

void GoodJobAnim::PlayGreenTextAnim(const Cascade& cascade) {
    showCombo(cascade, 30, {90, frames(40), frames(8), frames(18), frames(14), 0.3f});
    if (!cascade.earnsWord())
        return;

    const double wait = frames(25);
    showWord(cascade, cascade.drawWord() + " !", greenWord);
    word->tween().delay(wait).alpha(1, 8 * slowStep);
    wordGroup->tween()
        .delay(wait)
        .scale(scaleUp, 16 * slowStep)
        .then()
        .scale(scaleNormal, 18 * slowStep)
        .then([this] { word->tween().alpha(0, 15 * slowStep); })
        .delay(frames(18))
        .then([this] { park(); });
    // Starts 18 steps after the wait, two steps or 0.066 s after the word reaches its peak. It
    // belongs to effect, so park() cancels both the timer and the burst.
    effect->after(wait + 18 * slowStep, [this] { effect->start(playGreenBurst()); });
}

Routine GoodJobAnim::playGreenBurst() {
    greenSpriteAnimImage->setActive(true);
    for (const Sprite frame : greenParticleSprites) {
        greenSpriteAnimImage->setSprite(frame);
        co_await seconds(coTime);
    }
    greenSpriteAnimImage->setActive(false);
}

void GoodJobAnim::PlayYellowTextAnim(const Cascade& cascade) {
    // Read before the callback below changes yellowStep. Once a combo has finished, later runs get
    // 8 * 0.033 = 0.264 s here.
    const double time15 = frames(15);
    const double time8 = 8 * yellowStep;
    // Captures cascade by value, since the reference is to a local of playTextAnim() that is gone
    // when the callback runs.
    showCombo(cascade, cascade.block.size().y / 2, {75, time15 + time8, time15, time15, time8}).then([this, cascade] {
        yellowStep = slowStep;
        if (cascade.earnsWord())
            playYellowWord(cascade);
    });
}

// Grows in 18 steps, dips in 8, then swells and fades together for 28 and waits 18 before parking:
// 72 steps, or about 2.4 s.
void GoodJobAnim::playYellowWord(const Cascade& cascade) {
    showWord(cascade, cascade.drawWord() + " !", yellowWord);
    particles->play();
    word->tween().alpha(1, 8 * slowStep);
    wordGroup->tween()
        .scale(scaleNormal, 18 * slowStep)
        .then()
        .scale(scaleDown, 8 * slowStep)
        .then([this] { word->tween().alpha(0, 28 * slowStep); })
        .scale(scaleUp, 28 * slowStep)
        .delay(18 * slowStep)
        .then([this] { park(); });
}

void GoodJobAnim::playTextMoveAnim(const Cascade& cascade) {
    const float below = cascade.block.size().y / 2;
    // With no word to follow, the combo drifts further, 100 instead of 75, and takes longer.
    if (!cascade.earnsWord()) {
        showCombo(cascade, below, {100, frames(45), frames(10), frames(20), frames(20)});
        return;
    }
    showCombo(cascade, below, {75, frames(23), frames(15), frames(8), frames(8)}).then([this, cascade] {
        flyWordThrough(cascade);
    });
}

void GoodJobAnim::flyWordThrough(const Cascade& cascade) {
    constexpr float startScale = 0.4f;
    constexpr float startDepth = 1000;
    constexpr float restHeight = 200;
    constexpr float exitHeight = 600;

    showWord(cascade, upperCase(cascade.drawWord()), movingWord);
    // Overrides the zero alpha and scale from showWord(), so it has to come after that call.
    word->setAlpha(1);
    wordGroup->setScale(startScale);
    wordGroup->setY(effect->y() - startDepth);
    backing->tween().delay(4 * coTime).alpha(1, 8 * coTime).then().alpha(0, 12 * coTime);
    wordGroup->tween().scale(scaleUp, 20 * coTime).then().scale(scaleNormal, 8 * coTime);
    // Runs beside the scaling above: up in 15 steps, held for 25, down to 0 in 6 and out in 10,
    // while the word fades over the same 10. park() then cancels what still runs on the backing.
    wordGroup->tween()
        .moveY(restHeight, 15 * coTime)
        .delay(25 * coTime)
        .moveY(0, 6 * coTime)
        .then([this] {
            backing->tween().alpha(1, 5 * coTime).pingPong();
            word->tween().alpha(0, 10 * coTime);
        })
        .moveY(exitHeight, 10 * coTime)
        .then([this] { park(); });
}

} // namespace zentiq
