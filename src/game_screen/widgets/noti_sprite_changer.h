#pragma once

#include "app/common.h"
#include "engine/widgets/label.h"

namespace zentiq {

/// A counter for its parent's top right corner, on the narrowest of three backgrounds that holds its text.
class NotiSpriteChanger : public Node {
public:
    NotiSpriteChanger();

    void updateText(std::string_view str);

private:
    Label* text = nullptr;
};

} // namespace zentiq
