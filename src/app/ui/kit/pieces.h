#pragma once

#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

namespace zentiq {

namespace engine {
class ScrollView;
class TextField;
} // namespace engine

/// A dark pill with a picture on its left end and a figure beside it: the diamonds, a best score.
class Counter : public Panel {
public:
    explicit Counter(Sprite picture);

    Image& icon() { return *icon_; }
    Label& label() { return *label_; }

private:
    Image* icon_ = nullptr;
    Label* label_ = nullptr;
};

class ProgressBar : public Panel {
public:
    explicit ProgressBar(Color fill = palette::green);

    /// From 0 to 1.
    void setProgress(float share);

protected:
    void onLayout() override;

private:
    Panel* bar = nullptr;
    float progress = 0;
};

/// Shows on or off. It is only the picture: put it into a button.
class Switch : public Panel {
public:
    Switch();

    bool isOn() const { return on; }
    void setOn(bool isOn, bool animated = true);

private:
    Node* knob = nullptr;
    bool on = false;
};

namespace engine::ui {

/// A raised row or tile, and a sunken area, each as wide as its parent.
Build<Panel> card();
Build<Panel> well();
/// Wrapping text as wide as its parent.
Build<Label> paragraph(std::string_view text, Align align = Align::Centre);
/// A white symbol of the icon font.
Build<Image> symbol(std::string_view name, float side = 64);
/// A diamond and a figure beside it.
Build<Node> diamonds(Build<Label> figure);
Build<Counter> counter(Sprite picture);
/// A red dot for the top right corner of its parent.
Build<Panel> badge(std::string_view text = "!");
/// Soft light, and a wheel of rays, to float behind a prize.
Build<Image> glow(float side, Color color = palette::gold);
Build<Image> rays(float side, Color color = palette::gold);
/// A column that scrolls and fills its parent. Include "engine/widgets/scroll_view.h" to use it.
Build<ScrollView> scrollColumn(float gap = Gap::small);
/// A text field in a well.
Build<Panel> inputField(TextField*& field);

} // namespace engine::ui
} // namespace zentiq
