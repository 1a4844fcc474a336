#pragma once

#include "app/common.h"
#include "engine/widgets/button.h"

namespace zentiq {

class BlockDummy;

/// A sheet over the game that shows the next goal and waits for a tap.
class StartScreen : public Button {
public:
    explicit StartScreen(std::function<void()> onTap);

    /// Without a goal when `goalExp` is not above 0.
    void show(int goalExp);
    void dismiss();

protected:
    float pressScale() const override { return 1; }

private:
    Node* goal = nullptr;
    BlockDummy* StartScreenBlock = nullptr;
    Node* StartScreenText = nullptr;
};

} // namespace zentiq
