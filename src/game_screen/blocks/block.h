#pragma once

#include "game_screen/blocks/block_face.h"

namespace zentiq {

class Block;
class Crown;

/// What a block on the board reports to.
class BlockHost {
public:
    /// The pointer came down on the block.
    virtual void onMouseEnter(Block& block) = 0;
    /// A tap, without a drag.
    virtual void onBlockClick(Block& block) = 0;
    /// The block has played its way off the board and has reset itself.
    virtual void returnBlockToPool(Block& block) = 0;

protected:
    ~BlockHost() = default;
};

/// The view of one block on the board. It knows nothing of the rules.
class Block : public BlockFace {
public:
    static constexpr int lowestCrownedExp = 9;

    explicit Block(BlockHost& host);

    /// A block that only moves to another cell is not `newInit`, and keeps its crown.
    void Init(int newRow, int newCol, int exp, bool newInit);
    void UpdateRowCol(int newRow, int newCol);
    /// A hidden update keeps the old colours and hides the figure, for `RunMergeAnim` to go on from.
    void SetValue(int exp, bool isHiddenUpdate);
    void UpdateBlockUI(bool isHiddenUpdate) { SetValue(ValueExp, isHiddenUpdate); }
    /// Makes it blank and still, as the pool wants it.
    void DeInit();
    void hide();
    Color getBlockTextColor(bool zeroAlpha) const;

    /// To a position on the board. With `useDistTime` it falls straight down, the longer the further.
    void StartMoving(Vec2 target, bool useDistTime);
    /// Any later move takes over from this one.
    void moveAfter(double delay, Vec2 target, double seconds);
    void move(Vec2 worldTarget, bool immediate);

    /// Swings out to `peak` and back to its own size, in place of any move or swell under way.
    void shudder(float peak, double seconds);
    /// Swells, and blends into the colours of its new value.
    void RunMergeAnim(Callback<> onComp = {});
    /// A quicker blend without the swelling, to go with the frame-stepped trail.
    void sprite_RunMergeAnim(Callback<> onComp = {});
    /// These two end in `BlockHost::returnBlockToPool`: the first shrinks away, the second fades.
    void eliminate(Callback<> onComp = {});
    void applyPowerupDestroy(Callback<> onComp = {});

    void setCrown(bool show);
    bool hasCrown() const;
    /// Crown and stars, if this is the game's highest block and high enough to earn them.
    void setupStarsOnMergeComp();
    void stopStarsAnimOnBlocks();
    bool isStarAnimRunning() const;
    void holdStars(bool held);

    void onPress() override;
    void onClick() override;

    /// -1 while it is not on the board.
    int row = -1;
    int col = -1;
    /// Off, presses are ignored; taps are not.
    bool mouseEventEnable = true;

protected:
    bool contains(Vec2 local) const override;

private:
    void stopMoving();
    void removeCrownAndStars();
    void blendColors(double seconds, Callback<> onComp);
    void leaveBoard(const Callback<>& onComp);

    BlockHost& host;
    Crown* crown = nullptr;
    Task motion;
    Task swell;
    Task blend;
};

} // namespace zentiq
