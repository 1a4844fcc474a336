#pragma once

#include "online/sharing/block_share_buttons.h"

namespace zentiq {

/// The foot of a milestone dialog: a video that multiplies the reward with "No thanks" beneath it, or else a plain
/// claim; and the two share buttons. It keeps its size whichever it shows.
class ClaimButtons : public Node {
public:
    ClaimButtons(const std::function<void()>& showCoinAnim, std::function<void()> btnVideoClick);

    void offerVideo(bool offered);

    ExButton* claimBtn = nullptr;
    ExButton* videoBtn = nullptr;
    Button* thanksBtn = nullptr;
    BlockShareButtons* shareButtons = nullptr;
};

} // namespace zentiq
