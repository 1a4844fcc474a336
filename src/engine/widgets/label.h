#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_layout.h"

#include <limits>

namespace zentiq::engine {

/// Text in the node's colour. It never leaves its box: see `TextStyle::wrap`.
class Label : public Node {
public:
    explicit Label(std::string_view text = {}, const TextStyle& style = {});

    /// What is shown, without markup.
    const std::string& text() const { return text_; }
    /// Shown as it stands, so it is safe for anything a player or a server wrote.
    void setText(std::string_view text);
    /// Only for the game's own texts: see `parseMarkup`.
    void setMarkup(std::string_view markup);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);
    void setAlign(Align align) { setStyle(style_.aligned(align).colored(color())); }
    /// Lets a hugging label grow only this wide.
    void setMaxWidth(float width);
    /// The size the text is really drawn at, after shrinking.
    float shownSize() const;
    /// The part of the box that the lines take up.
    Rect textRect() const;

protected:
    void paint(Painter& painter) const override;
    float naturalLength(int axis) const override;

private:
    void setContent(std::string_view newSource, bool asMarkup);
    void restyle();
    const TextLayout& shaped() const;

    std::string source;
    bool isMarkup = false;
    std::string text_;
    StyledText characters;
    TextStyle style_;
    float maxWidth = std::numeric_limits<float>::infinity();
    mutable TextLayout cache;
    mutable std::optional<Vec2> cachedBox;
};

} // namespace zentiq::engine
