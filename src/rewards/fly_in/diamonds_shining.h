#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq {

/// A diamond with twinkling stars around it and a turning glow behind.
class DiamondsShining : public Node {
public:
    explicit DiamondsShining(float side);

    Node& diamond() { return *diamond_; }
    void startToShine();
    /// Stops the stars; the glow goes on turning.
    void stopAnim();

private:
    Node* diamondBkRect = nullptr;
    Node* diamond_ = nullptr;
    std::vector<Node*> starsList;
};

} // namespace zentiq
