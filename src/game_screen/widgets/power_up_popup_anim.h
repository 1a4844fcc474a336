#pragma once

#include "app/common.h"
#include "engine/widgets/image.h"

namespace zentiq {

/// A highlight that breathes. It is hidden until it starts.
class PowerUpPopupAnim : public Image {
public:
    explicit PowerUpPopupAnim(Sprite popupImage);

    void startAnim();
};

} // namespace zentiq
