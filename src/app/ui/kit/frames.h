#pragma once

#include "app/ui/kit/buttons.h"

namespace zentiq {

struct FrameSpec {
    std::string_view title;
    /// When set, the frame has a close or back button that calls it.
    std::function<void()> onClose;
    /// The button's name: that of the handler which `onClose` calls.
    std::string closeName = "OnBtnBack";
};

/// A rounded box with a title band, centred in the room that the banner leaves and as high as its content, which is
/// a column. It scales itself by `dialogScale`. The screen stack dims what is behind it.
class Dialog : public Node {
public:
    explicit Dialog(const FrameSpec& spec);

    Node& content() { return *body; }
    void setTitle(std::string_view text);
    /// Leaves the scale at 1 and narrows the box instead where the canvas is narrower than it.
    void keepScale();
    Label& title() { return *title_; }
    /// Null without one.
    ExButton* closeButton() { return closeButton_; }

private:
    Node* band = nullptr;
    Label* title_ = nullptr;
    Node* body = nullptr;
    ExButton* closeButton_ = nullptr;
};

/// The part of the canvas that the banner leaves, `Metrics::designWidth` wide in its own units and at least 1770
/// high. Whatever is laid out in it fits every display.
class SafeArea : public Node {
public:
    SafeArea();
};

/// A whole screen: the backdrop, a header with the back button and the title, and a column that fills the rest.
class Page : public Node {
public:
    explicit Page(const FrameSpec& spec);

    Node& content() { return *body; }
    Label& title() { return *title_; }
    /// The right end of the header, for a counter or a further button.
    Node& corner() { return *corner_; }

private:
    Label* title_ = nullptr;
    Node* corner_ = nullptr;
    Node* body = nullptr;
};

namespace engine::ui {

Build<Dialog> dialog(const FrameSpec& spec);
Build<Page> page(const FrameSpec& spec);
Build<SafeArea> safeArea();
/// The violet ground of Home and the pages. It covers its parent and stops the pointer.
Build<Node> backdrop();

} // namespace engine::ui
} // namespace zentiq
