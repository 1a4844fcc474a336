#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"

namespace zentiq::engine {

/// A node on its way into the tree. A screen is written as one nested expression of these:
///
///     add(ui::column(24).with(ui::image(art::diamond).size(160).as(gem),
///                             ui::label("+20", style).fillWidth()));
template <class T>
class [[nodiscard]] Build {
public:
    explicit Build(std::unique_ptr<T> node) : node(std::move(node)) {}
    operator std::unique_ptr<Node>() && { return std::move(node); }
    T* operator->() const { return node.get(); }
    T& operator*() const { return *node; }

    /// Adds children: to the content, for a node that has one (a dialog, a scroll view).
    template <class... Children>
    Build&& with(Children&&... children) && {
        inside().add(std::forward<Children>(children)...);
        return self();
    }
    /// Adds the child that `describe` returns for each of `items`.
    template <class Items, class Describe>
    Build&& each(const Items& items, Describe describe) && {
        for (const auto& item : items)
            inside().add(describe(item));
        return self();
    }
    /// Remembers the node in a member. The arguments of one `with` are built in no set order, so name the slot in a
    /// list (`as(buttons[i])`) unless a loop is adding one node at a time.
    template <class Base>
    Build&& as(Base*& pointer) && {
        pointer = node.get();
        return self();
    }
    /// For whatever has no word of its own here.
    template <class Action>
    Build&& setUp(Action action) && {
        action(*node);
        return self();
    }

    // Its own box

    Build&& size(float width, float height) && { return node->setSize({width, height}), self(); }
    Build&& size(float side) && { return node->setSize({side, side}), self(); }
    Build&& width(float width) && { return node->setWidth(width), self(); }
    Build&& height(float height) && { return node->setHeight(height), self(); }
    Build&& fillWidth() && { return node->editLayout().width = Sizing::Fill, self(); }
    Build&& fillHeight() && { return node->editLayout().height = Sizing::Fill, self(); }
    Build&& fill() && { return self().fillWidth().fillHeight(); }
    Build&& anchor(Align align) && { return node->editLayout().anchor = align, self(); }
    Build&& margin(Insets insets) && { return node->editLayout().margin = insets, self(); }
    Build&& floating(Align align = Align::Centre) && {
        return node->editLayout().floating = true, self().anchor(align);
    }
    /// An offset from the place that layout gives it.
    Build&& at(float x, float y) && { return node->setPosition({x, y}), self(); }
    Build&& pivot(float x, float y) && { return node->setPivot({x, y}), self(); }

    // How it sets out its children

    Build&& row(float gap = 0) && { return flow(Flow::Row, gap); }
    Build&& column(float gap = 0) && { return flow(Flow::Column, gap); }
    Build&& grid(int columns, float gap = 0) && {
        return inside().editLayout().columns = columns, flow(Flow::Grid, gap);
    }
    Build&& align(Align content) && { return inside().editLayout().content = content, self(); }
    Build&& padding(Insets insets) && { return inside().editLayout().padding = insets, self(); }
    Build&& padding(float each) && { return self().padding(Insets::all(each)); }
    Build&& padding(float sides, float ends) && { return self().padding(Insets::xy(sides, ends)); }

    // Look and input

    Build&& scale(float scale) && { return node->setScale(scale), self(); }
    Build&& rotation(float degrees) && { return node->setRotation(degrees), self(); }
    Build&& alpha(float alpha) && { return node->setAlpha(alpha), self(); }
    Build&& color(Color color) && { return node->setColor(color), self(); }
    Build&& shown(bool isShown) && { return node->setActive(isShown), self(); }
    Build&& hidden() && { return self().shown(false); }
    Build&& clipped() && { return node->setClipsChildren(true), self(); }
    Build&& catchesPointer() && { return node->setCatchesPointer(true), self(); }
    Build&& named(std::string name) && { return node->setName(std::move(name)), self(); }

    // For images, labels and buttons only

    Build&& fit(Image::Fit fit) && { return node->setFit(fit), self(); }
    Build&& additive() && { return node->setAdditive(true), self(); }
    Build&& maxWidth(float width) && { return node->setMaxWidth(width), self(); }
    Build&& markup(std::string_view text) && { return node->setMarkup(text), self(); }
    /// The handler lives and dies with the button, so it may capture any node above it.
    Build&& onClick(std::string name, std::function<void()> handler) && {
        return node->setHandler(std::move(name), std::move(handler)), self();
    }

private:
    Build&& self() { return std::move(*this); }

    Node& inside() const {
        if constexpr (requires { node->content(); })
            return node->content();
        else
            return *node;
    }

    Build&& flow(Flow kind, float gap) {
        Layout& layout = inside().editLayout();
        layout.flow = kind;
        layout.gap = gap;
        return self();
    }

    std::unique_ptr<T> node;
};

namespace ui {

/// Any kind of node, from its constructor's arguments.
template <class T, class... Args>
Build<T> make(Args&&... args) {
    return Build<T>(std::make_unique<T>(std::forward<Args>(args)...));
}

/// Children on top of each other.
Build<Node> stack();
Build<Node> row(float gap = 0);
Build<Node> column(float gap = 0);
Build<Node> grid(int columns, float gap = 0);
/// Takes up the slack of a row or column.
Build<Node> spacer();
Build<Image> image(Sprite sprite = {});
Build<Panel> panel(const PanelStyle& style);
Build<Label> label(std::string_view text, const TextStyle& style);
/// Makes whatever is put into it tappable.
Build<Button> tappable();

} // namespace ui
} // namespace zentiq::engine
