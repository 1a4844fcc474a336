#pragma once

#include "app/ui/kit/pieces.h"

namespace zentiq {

class BlockDummy;
struct DailyQuestData;

/// One quest's row: its picture, its progress, and its reward as pending, claimable or collected.
class DailyQuestUIComponent : public Panel {
public:
    DailyQuestUIComponent();

    void show(const DailyQuestData& quest, std::function<void()> onClaim);

private:
    void showProgress(const DailyQuestData& quest);

    Image* leftImage = nullptr;
    BlockDummy* leftBlock = nullptr;
    Label* title = nullptr;
    ProgressBar* bar = nullptr;
    Label* fillText = nullptr;
    Node* rightPending = nullptr;
    Label* rightText1 = nullptr;
    Node* rightClaim = nullptr;
    Label* rightText2 = nullptr;
    Button* buttonClaim = nullptr;
    Node* rightCollected = nullptr;
};

} // namespace zentiq
