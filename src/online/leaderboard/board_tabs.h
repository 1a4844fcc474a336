#pragma once

#include "app/ui/kit/tabs.h"

namespace zentiq {

/// Chooses whom the player is ranked among. A `type` is one of `LeaderBoardTypes`.
class BoardTabs : public Tabs {
public:
    /// `onChoose` gets the board that the tapped tab opens on.
    explicit BoardTabs(const std::function<void(int type)>& onChoose);

    /// Selects that board's tab. The weekly and the monthly board have none, and change nothing.
    void setCurrentLBBtn(int type);
    /// The board that selected the current tab.
    int displayLBType() const { return displayLBType_; }
    /// The board that the Top 100 button opens from the current tab.
    int top100Type() const;

private:
    struct Scope {
        int rankView = 0;
        int topList = 0;
        Tab* tab = nullptr;
    };

    const Scope* scopeOf(int type) const;

    std::vector<Scope> scopes;
    int displayLBType_ = 0;
};

} // namespace zentiq
