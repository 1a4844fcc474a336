#pragma once

#include "app/ui/kit/pieces.h"

namespace zentiq {

/// The player's diamonds with a plus beside them: the button that leads to the shop.
class Purse : public Button {
public:
    Purse();

    Image& icon() { return counter->icon(); }
    Label& label() { return counter->label(); }
    /// From the current profile.
    void showBalance();

private:
    Counter* counter = nullptr;
};

} // namespace zentiq
