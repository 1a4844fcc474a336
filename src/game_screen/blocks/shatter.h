#pragma once

#include "app/common.h"
#include "engine/scene/node.h"

namespace zentiq {

class Block;

/// A block flying apart: a flash, a shock wave, shards in its colour, and sparks. It shows nothing between runs.
class Shatter : public Node {
public:
    Color shardColor() const { return shards.front()->color(); }

protected:
    struct Timing {
        double delay = 0;
        double frameTime = 0;
    };

    Shatter();

    /// Plays over `block`, in front of its siblings, in place of any run still going.
    void play(const Block& block, Color color, Timing timing, std::function<void()> onEnd);

private:
    void cover(const Block& block);
    void show(float progress);

    Node* pieces = nullptr;
    Node* flash = nullptr;
    Node* wave = nullptr;
    std::vector<Node*> shards;
    std::vector<Node*> sparks;
    /// Degrees. It differs from run to run, so that two bursts on one block do not lie on top of each other.
    float turn = 0;
};

} // namespace zentiq
