#pragma once

#include "app/common.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"

namespace zentiq {

struct TutorialTexts;

/// The tutorial's words. The pointer passes through it.
class TutorialCard : public Panel {
public:
    TutorialCard();

    /// The header fades in first, then the rest.
    void show(const TutorialTexts& texts);
    void fadeOut();

private:
    Label* headText = nullptr;
    Label* headInEnglish = nullptr;
    Node* explanation = nullptr;
    Label* subTextOne = nullptr;
    Label* subTextInEnglish = nullptr;
};

} // namespace zentiq
