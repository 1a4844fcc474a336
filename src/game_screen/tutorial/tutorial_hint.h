#pragma once

#include "app/common.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace zentiq {

class BlockDummy;
class BoardGeometry;
struct TutorialStep;

/// Shows a step's move: a dotted way to a marked cell, and a hand that carries a ghost of the block along it.
/// It works in the units of the board's geometry.
class TutorialHint : public Node {
public:
    explicit TutorialHint(const BoardGeometry& geometry);

    /// `exp` is that of the block to be moved.
    void show(const TutorialStep& shown, int exp);
    void hide();
    /// These two leave the marked way as it is.
    void startHand();
    void stopHand();

private:
    void markWay();
    Routine moveHand();

    const BoardGeometry& geometry;
    const TutorialStep* step = nullptr;
    Node* way = nullptr;
    Node* ripple = nullptr;
    Node* hand = nullptr;
    BlockDummy* dummyBlock = nullptr;
    Task handAnimCoroutine;
};

} // namespace zentiq
