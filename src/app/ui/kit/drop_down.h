#pragma once

#include "app/ui/kit/pieces.h"

namespace zentiq {

/// One choice out of a short list, which unfolds under it and pushes what follows down. As wide as its parent.
class DropDown : public Panel {
public:
    DropDown();

    /// Chooses the first of them.
    void setOptions(std::vector<std::string> texts);
    int selected() const { return selected_; }

private:
    Build<Button> optionRow(int index);
    void select(int index);
    void setUnfolded(bool unfolded);

    std::vector<std::string> options;
    int selected_ = 0;
    Label* caption = nullptr;
    Node* arrow = nullptr;
    Node* list = nullptr;
};

} // namespace zentiq
