#pragma once

#include "core/block_grid.h"
#include "core/power_up_overlay.h"
#include "engine/time/routine.h"
#include "engine/widgets/builders.h"
#include "engine/widgets/particles.h"
#include "game_screen/powerups/power_up_looks.h"

namespace zentiq {

class BoardView;

/// What the four overlays share: everything but the board goes dark, the blocks are lifted in front, and a bar below
/// says what to do. It is inactive between openings, and each opening is reported exactly once.
class PowerUpFrame : public Node, public PowerUpOverlay {
public:
    void init(float gameBoardScale, BlockGrid& blockMatrix) override;
    /// Pieces of the game screen that lie under the title or the bar; they go while the overlay is open, so that the
    /// overlay's texts never fade through theirs.
    void coverWhileOpen(std::vector<Node*> pieces) { covered = std::move(pieces); }
    void activatePowerUpScreen() final;
    /// Too late once the effect has begun.
    void onBtnBack();
    bool onBackKey() override;

protected:
    /// A block as the player chose it. A cascade may still be running, and take it away or reuse its view.
    struct Choice {
        explicit Choice(Block& block);

        Block* view;
        int exp;
    };

    PowerUpFrame(BoardView& board, const PowerUpLook& look);

    /// Sets the power-up's own nodes up for this opening, and starts its idle animation.
    virtual void onOpened() = 0;
    /// Stops them, and tells the board.
    virtual void onClosed(bool isPowerUpUsed) = 0;

    /// The band above the board that holds the title. A notice placed in it stays clear of the blocks.
    Node& titleBand() const { return *headerBand; }
    /// Hides the title while a notice of `seconds` takes its place.
    void hideTitleFor(double seconds);
    void showTitle();

    void deactivatePowerUpScreen(bool isPowerUpUsed);
    /// From here on the opening runs to its end by itself.
    void blockInput();
    void fadeOut();
    bool isStillThere(Choice choice) const;
    BlockGrid& grid() const { return *GameCoreBlockMatrixRef; }

    /// Rattles the blocks; `strength` is in board units.
    void shake(float strength);
    void scatter(const Emitter& emitter, const Block& block, Color color = white);

    BoardView& gameBoard;
    /// The place in the bar for the power-up's picture, which may leave it to fly over the board.
    Node* icon = nullptr;
    /// In front of the blocks and in the same units.
    Node* effects = nullptr;
    /// Owns the timed steps of one opening.
    Owner steps;

private:
    Build<Node> footerFor(const PowerUpLook& look);
    void fitAroundBoard();
    void fadeTo(float alpha, double backgroundSeconds, double partsSeconds);

    CutoutMask* bgImage = nullptr;
    Node* gameBoardReplica = nullptr;
    Node* outline = nullptr;
    Node* blocksHolder = nullptr;
    Node* headerBand = nullptr;
    Node* header = nullptr;
    Node* footer = nullptr;
    Node* sun = nullptr;
    Node* backButton = nullptr;
    Node* clickBlockPanel = nullptr;
    BlockGrid* GameCoreBlockMatrixRef = nullptr;
    std::vector<Node*> covered;
};

} // namespace zentiq
