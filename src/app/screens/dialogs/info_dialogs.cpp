/*
 * Two message dialogs with an Ok button, which share one layout and differ in how they open. The
 * base class builds the widgets and fits them to the text; each derived class overrides open and
 * calls show with its own title and alignment. The classes are local to this place, so they are
 * reached through their registered screen types.
 */
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/kit/celebration.h"
#include "engine/widgets/scroll_view.h"
#include "platform/parse.h"

namespace zentiq {
namespace {

constexpr float buttonWidth = 420;
constexpr float shortestMessage = 150;
constexpr float tallestMessage = 1000;
constexpr float prizeSide = 280;
constexpr float prizeHaloSide = 520;

/// A message and an Ok button. A message too long for the display scrolls.
class MessageDialog : public Screen<InfoData> {
public:
    MessageDialog() {
        add(ui::dialog({}).as(dialog).with(
            ui::scrollColumn().as(messageView).height(shortestMessage).with(ui::paragraph("").as(infoText)),
            ui::button(Texts::ButtonsTexts::ok, ButtonColor::Green).width(buttonWidth).onClick("onBtnOk", [this] {
                OnBtnBack();
            })));
    }

protected:
    // Reads the screen's data, so it is called from open and not from the constructor.
    void show(std::string_view title, Align alignment) {
        dialog->setTitle(title);
        infoText->setText(data.infoText);
        infoText->setAlign(alignment);
        // The text is measured after it is set, and is never lower than the shortest message. A
        // text 90 high gets 150, as does its view; one 1400 high keeps its height in a view of
        // 1000 and scrolls.
        infoText->setHeight(std::max(infoText->size().y, shortestMessage));
        messageView->setHeight(std::min(infoText->size().y, tallestMessage));
    }

    Dialog& box() { return *dialog; }

    // Builds the prize when it is needed rather than in the constructor, since most of the data
    // for a message has no use for it.
    void showPrize() {
        Halo* halo = nullptr;
        Node* heap = nullptr;
        Particles* confetti = nullptr;
        dialog->content()
            .adopt(ui::stack().with(ui::make<Halo>(prizeHaloSide).as(halo),
                                    ui::image(art::diamondHeap).as(heap).size(prizeSide), confettiBurst().as(confetti)))
            .sendToBack();
        halo->shine();
        springIn(*heap, alphaTime);
        // The confetti waits until the heap's entry time has passed.
        after(alphaTime, [confetti] { confetti->play(); });
    }

private:
    Dialog* dialog = nullptr;
    Node* messageView = nullptr;
    Label* infoText = nullptr;
};

class InfoDialog : public MessageDialog {
    void open() override {
        // The full dialog is never resized: its text keeps its size on tall displays.
        box().keepScale();
        show(data.title, data.textAlignment);
        if (data.isReward)
            showPrize();
    }
};

// Shows its title in capitals and its text centred. The alignment and the reward flag in the data
// are not read.
class InfoDialogSmall : public MessageDialog {
    void open() override { show(platform::toUpper(data.title), Align::Centre); }
};

// Joined with &&, so the second screen is registered only if the first registration returns true.
const bool registered = registerScreen<InfoDialog>({.type = ScreenType::InfoDialog, .isSmallScreen = true}) &&
                        registerScreen<InfoDialogSmall>({.type = ScreenType::InfoDialogSmall, .isSmallScreen = true});

} // namespace
} // namespace zentiq
