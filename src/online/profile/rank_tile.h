#pragma once

#include "app/ui/kit/indicators.h"

namespace zentiq {

/// The player's place on one leaderboard, with a picture and a caption.
class RankTile : public Node {
public:
    RankTile(std::string_view caption, Sprite picture);

    /// Shows dots until a rank has come.
    void showLoader();
    /// Asks the backend for the current player's rank on one of `LeaderBoardTypes`.
    void request(int type);
    Image& picture() { return *picture_; }

private:
    Image* picture_ = nullptr;
    DotsLoaderController* rankLoader = nullptr;
    Label* rankText = nullptr;
};

} // namespace zentiq
