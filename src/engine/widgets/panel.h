#pragma once

#include "engine/scene/node.h"

namespace zentiq::engine {

struct PanelStyle {
    /// Large enough to make any panel a pill or a disc.
    static constexpr float round = 10000;

    Color color;
    float radius = 0;
    /// How much lighter the top is than the bottom, from 0 to 1.
    float sheen = 0;
    /// The height of a darker edge along the bottom, which makes the panel look thick.
    float lip = 0;
    float border = 0;
    Color borderColor;
    /// How far a soft shadow spreads.
    float shadow = 0;
    /// Draws the border alone, in the node's colour.
    bool hollow = false;
};

/// A rounded box in the node's colour. It is drawn as geometry, so it is sharp at any size.
class Panel : public Node {
public:
    explicit Panel(const PanelStyle& style = {}) { setStyle(style); }

    const PanelStyle& style() const { return style_; }
    void setStyle(const PanelStyle& style);

protected:
    void paint(Painter& painter) const override;

private:
    void paintLip(Painter& painter, const Rect& box) const;

    PanelStyle style_;
};

/// Covers its box in the node's colour and stops the pointer, except in one rounded hole.
class CutoutMask : public Node {
public:
    CutoutMask() { setCatchesPointer(true); }
    /// In this node's local space. An empty rectangle closes the hole.
    void setHole(const Rect& rect, float radius);

protected:
    void paint(Painter& painter) const override;
    bool contains(Vec2 local) const override { return Node::contains(local) && !hole.contains(local); }

private:
    Rect hole;
    float holeRadius = 0;
};

} // namespace zentiq::engine
