#pragma once

#include "app/ui/kit/frames.h"

namespace zentiq {

/// The developer's page of the profile screen. It waits below the canvas until its opener is pressed, and then covers
/// the profile for as long as that is open.
class DeveloperPanel : public Page {
public:
    explicit DeveloperPanel(std::function<void()> closeProfile);

    /// The button that brings the panel on in place of `covered`. It must not outlive the panel.
    Build<ExButton> opener(Node& covered);

private:
    Build<Node> boardTools();
    void onPiecesChooseInputPop(const std::string& expString);
    void onBoardInputPop(const std::string& sizeStr);

    std::function<void()> closeProfile;
};

} // namespace zentiq
