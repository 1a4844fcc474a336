#pragma once

#include "engine/scene/node.h"

namespace zentiq::engine {

/// Reuses nodes of one kind. They stay in the tree, inactive while unused, and live as long as their parent: a
/// pointer to one that has been given back is still safe to read.
template <class T>
class Pool {
public:
    /// An unused node, or a new child of `parent` made from `args`.
    template <class... Args>
    T& take(Node& parent, Args&&... args) {
        if (unused.empty())
            return parent.make<T>(std::forward<Args>(args)...);
        T& node = *unused.back();
        unused.pop_back();
        node.setActive(true);
        return node;
    }

    /// Giving a node back twice is harmless.
    void give(T& node) {
        if (std::ranges::find(unused, &node) != unused.end())
            return;
        node.cancelTweens();
        node.setActive(false);
        unused.push_back(&node);
    }

private:
    std::vector<T*> unused;
};

} // namespace zentiq::engine
