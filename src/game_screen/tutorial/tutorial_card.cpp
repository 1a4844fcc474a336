/*
 * Shows the words of one tutorial step on a panel, with a header and an explanation that each have
 * a second line for English. The card is built once with empty labels; show() refills them and
 * restarts the fades, and fadeOut() leaves the card in place but transparent until the next
 * show().
 */
#include "game_screen/tutorial/tutorial_card.h"

#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"
#include "game_screen/tutorial/tutorial_script.h"

namespace zentiq {
namespace {

constexpr float cardWidth = 880;
constexpr double fadeSeconds = 1;
constexpr double subTextDelay = 0.5;

} // namespace

TutorialCard::TutorialCard()
    : Panel({.color = palette::panel,
             .radius = 44,
             .sheen = 0.08f,
             .lip = 10,
             .border = 3,
             .borderColor = palette::rim,
             .shadow = 36}) {
    setWidth(cardWidth);
    // Transparent until the first show(), since the labels are still empty.
    setAlpha(0);
    add(ui::column(Gap::small)
            .fillWidth()
            .padding({Gap::medium, Gap::medium, Gap::medium, Gap::large})
            .with(ui::column().with(ui::label("", style::title.colored(palette::gold)).as(headText),
                                    ui::label("", style::value.colored(palette::gold)).as(headInEnglish)),
                  ui::column(Gap::tiny)
                      .as(explanation)
                      .fillWidth()
                      .with(ui::label("", style::body).as(subTextOne).fillWidth(),
                            ui::label("", style::caption.sized(38)).as(subTextInEnglish).fillWidth())));
}

void TutorialCard::show(const TutorialTexts& texts) {
    headText->setText(texts.header);
    headInEnglish->setText(texts.headerInEnglish);
    // A step may come without an English header, and then the empty label is switched off.
    headInEnglish->setActive(!texts.headerInEnglish.empty());
    subTextOne->setText(texts.subText);
    subTextInEnglish->setText(texts.subTextInEnglish);

    // A fade from the previous step may still be running and would compete with the new one. The
    // cast gives both list entries the same type.
    for (Node* node : {static_cast<Node*>(this), explanation}) {
        node->cancelTweens();
        node->setAlpha(0);
    }
    tween().alpha(1, fadeSeconds);
    // The header is fully visible after 1 s, the explanation after 0.5 + 1 = 1.5 s.
    explanation->tween().delay(subTextDelay).alpha(1, fadeSeconds);
}

void TutorialCard::fadeOut() {
    cancelTweens();
    tween().alpha(0, fadeSeconds);
}

} // namespace zentiq
