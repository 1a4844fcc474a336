#pragma once

#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

namespace zentiq {

/// One choice of a `Tabs`. The selected one is raised, and cannot be pressed.
class Tab : public Button {
public:
    Tab(std::string_view text, Sprite picture);

    void setSelected(bool selected);

private:
    Node* plate = nullptr;
    Label* label = nullptr;
};

/// A strip as wide as its parent, which its tabs share equally: `ui::tabs().with(ui::tab(...), ui::tab(...))`.
class Tabs : public Panel {
public:
    Tabs();

    void select(const Tab& chosen);
};

namespace engine::ui {

Build<Tabs> tabs();
Build<Tab> tab(std::string_view text, Sprite picture);

} // namespace engine::ui
} // namespace zentiq
