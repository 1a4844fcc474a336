/*
 * Announces a move of the spawn window on two pages, first the block added and then the block
 * removed. open() prepares both pages at once, with the second waiting beyond the edge of the
 * screen. The first page's button slides it out and the second in, and only when that slide ends
 * does the second page's own entrance begin. The second page's button calls the opener back and
 * closes the screen.
 */
#include "app/constants.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/sound_controller.h"
#include "engine/scene/stage.h"
#include "online/ads/ads_manager.h"
#include "platform/random.h"
#include "rewards/milestones/block_strip.h"
#include "rewards/milestones/new_block_unlock_screen_data.h"

#include <span>

namespace zentiq {
namespace {

constexpr std::array msgs1{"Great", "赞 ",   "做得好",  "赞",      "漂亮", "兴奋  ",
                           "棒   ", "神奇 ", " 大师级", "精彩   ", "惊叹 "};
constexpr std::array msgs2{"Excellent", "豪 华 ",    "Satisfying", "Perfect", "熟练 ",
                           "雅致 ",     "Fantastic", "绝  妙",     "绝 妙 ",  "巧妙   "};
/// The last exponent that the spawn window leaves behind: after it there is no next block to show.
constexpr int lastEliminatedExp = 595;

constexpr float pageY = 200;
constexpr float crossSide = 84;
constexpr float crossOffset = 26;
constexpr float lockSide = 72;

constexpr BlockStrip::Pace firstPace{.shortTime = frames(4), .slideTime = frames(14)};
constexpr BlockStrip::Pace secondPace{.shortTime = frames(5), .slideTime = frames(15)};
constexpr double delayTime = frames(10);
constexpr double leaveSeconds = 0.4;
constexpr double enterDelay = 0.1;
constexpr double enterSeconds = 0.3;

const char* anyOf(std::span<const char* const> messages) {
    // Relies on range() leaving out its upper bound, since size() itself would be one past the
    // last message.
    return messages[static_cast<size_t>(platform::Random::instance().range(0, static_cast<int>(messages.size())))];
}

int exponentAfter(int exp) {
    // Wraps round: the exponent just below infinity is followed by infinity, and infinity by 1.
    return exp % Constants::infinityExp + 1;
}

/// How far aside a page waits.
float offstageX() {
    // Twice the canvas width, so a page is well out of sight whether it waits on the right or has
    // left to the left.
    return 2 * stage().canvasSize().x;
}

// The frame shared by both pages: a strip of blocks, a heading with a line of detail, and a
// button. Its parts are public because the screen sets the handlers and runs the entrance itself.
class AnnouncementPage : public RibbonDialog {
public:
    AnnouncementPage(std::string_view heading, std::string_view detail, Color haloColor) : RibbonDialog({}) {
        content().add(ui::make<BlockStrip>(haloColor).as(strip),
                      ui::column(Gap::tiny).as(infoText).fillWidth().with(
                          ui::row(Gap::small).as(headingRow).with(ui::label(heading, style::title)),
                          ui::label(detail, style::body.colored(palette::softText)).fillWidth()),
                      ui::button(Texts::ButtonsTexts::ok, ButtonColor::Green).as(okBtn).width(mainButtonWidth));
    }

    BlockStrip* strip = nullptr;
    Node* infoText = nullptr;
    Node* headingRow = nullptr;
    ExButton* okBtn = nullptr;
};

/// The spawn window has moved up. One page shows the block that has joined it, the next the block that has left.
class NewBlockUnlockScreen : public Screen<NewBlockUnlockScreenData> {
public:
    NewBlockUnlockScreen() {
        add(ui::make<AnnouncementPage>("New block added!", "New rows can bring it from now on.", palette::amber)
                .as(dialog1)
                .at(0, pageY),
            ui::make<AnnouncementPage>("Block removed!", "It leaves the board for good.", palette::red)
                .as(dialog2)
                .at(offstageX(), pageY));
        dialog1->okBtn->setHandler("OnBtnOk1Click", [this] { OnBtnOk1Click(); });
        dialog2->okBtn->setHandler("OnBtnBack", [this] { OnBtnBack(); });
        // The page's constructor has already added the heading, so sendToBack() is what moves the
        // lock ahead of it.
        dialog2->headingRow->adopt(ui::image(art::lock).as(lockImage2).size(lockSide)).sendToBack();
        // Block 0 of this strip is the removed one, and the cross is its child so that it travels
        // with the block as the strip slides.
        dialog2->strip->block(0).add(ui::image(celebrationArt::cross)
                                         .as(crossImage)
                                         .size(crossSide)
                                         .floating(Align::TopRight)
                                         .at(crossOffset, crossOffset));
    }

    // Ends the whole announcement, even when called while the first page is still showing. The
    // opener hears of it before any ad is shown.
    void OnBtnBack() override {
        playClick();
        data.onPop();
        if (data.doShowInterstial)
            ads().showInterstitial(AdPlacements::NewBlockOpen);
        close();
    }

private:
    void open() override {
        dialog1->headline().setText(anyOf(msgs1));
        dialog2->headline().setText(anyOf(msgs2));
        initAnim(data.addedBockExp, data.eliminatedBlockExp);
        showAtOnce();
        animStartForDialog1();
        sounds().playNewBlockAddedSfx();
    }

    // Adding exponent 7 shows 6, 7 and 8 on the first page. Removing 3 shows 3 and 4 on the
    // second; the strip takes three blocks, so 4 is given twice and the spare is scaled to 0
    // below.
    void initAnim(int addedExp, int eliminatedExp) {
        dialog1->strip->show({addedExp - 1, addedExp, exponentAfter(addedExp)});
        dialog2->strip->show({eliminatedExp, eliminatedExp + 1, eliminatedExp + 1});
        if (eliminatedExp == lastEliminatedExp) {
            dialog1->strip->block(2).setScale(0);
            dialog2->strip->block(1).setScale(0);
        }
        // Scaled away now because the second page slides in before its entrance starts; otherwise
        // its headline, text and button would be seen in full and then pop in again.
        for (Node* part : std::initializer_list<Node*>{&dialog2->strip->block(2), &dialog2->headline(),
                                                       dialog2->infoText, dialog2->okBtn})
            part->setScale(0);
    }

    // Steps are timed by the strip's arrivals: the text follows the first one, while the button,
    // the lock and the text for the next block wait for the second.
    void animStartForDialog1() {
        snapOpen(*dialog1);
        BlockStrip& strip = *dialog1->strip;
        strip.lightUp(delayTime, firstPace);
        strip.slideToSecond(firstPace);
        popIn(dialog1->headline(), firstPace.shortTime);
        popIn(*dialog1->infoText, firstPace.firstArrival() + firstPace.shortTime);
        for (Node* part : std::initializer_list<Node*>{dialog1->okBtn, &strip.lockImage(), &strip.nextText()})
            popIn(*part, firstPace.secondArrival() + frames(1));
    }

    void OnBtnOk1Click() {
        playClick();
        // Stops a second press from starting the slide again while the page is leaving.
        dialog1->setInteractive(false);
        dialog1->tween().moveX(-offstageX(), leaveSeconds).then([this] { dialog1->setActive(false); });
        // Starts 0.1 s later but takes 0.3 s, so it arrives just as the first page has finished
        // its 0.4 s.
        dialog2->tween().delay(enterDelay).moveX(0, enterSeconds).then([this] { animStartForDialog2(); });
    }

    void animStartForDialog2() {
        // The strip starts its slide after delayTime, so that wait is added to its arrival.
        // Counted from there, the text comes after 10 frames, the lock and cross after 15, and the
        // button last, after 30.
        constexpr double arrival = delayTime + secondPace.firstArrival();
        dialog2->strip->lightUp(2 * delayTime, secondPace);
        dialog2->strip->slideIn(delayTime, secondPace);
        popIn(dialog2->headline(), secondPace.shortTime);
        popIn(*dialog2->infoText, arrival + delayTime);
        popIn(*lockImage2, arrival + secondPace.slideTime);
        popIn(*crossImage, arrival + secondPace.slideTime);
        popIn(*dialog2->okBtn, arrival + 2 * secondPace.slideTime);
        sounds().playBlockEliminatedSfx();
    }

    AnnouncementPage* dialog1 = nullptr;
    AnnouncementPage* dialog2 = nullptr;
    Node* lockImage2 = nullptr;
    Node* crossImage = nullptr;
};

const bool registered = registerScreen<NewBlockUnlockScreen>(
    {.type = ScreenType::NewBlockUnlockScreen, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
