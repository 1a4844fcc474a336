#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace zentiq::engine {

struct Bitmap;
struct SpriteSource;

/// A picture, tinted with the node's colour. Left to hug, it has the picture's own size; given one side, it keeps
/// the picture's shape.
class Image : public Node {
public:
    /// What to do when the box has another shape than the picture. Sliced pictures always stretch.
    enum class Fit { Contain, Cover, Stretch };
    /// Shows only a part: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    explicit Image(Sprite sprite = {}) { setSprite(sprite); }

    Sprite sprite() const { return sprite_; }
    void setSprite(Sprite sprite);
    /// Shows a downloaded or captured picture until the next `setSprite`.
    void setBitmap(std::shared_ptr<const Bitmap> bitmap);
    const Bitmap* bitmap() const { return bitmap_.get(); }

    void setFit(Fit newFit) { fit = newFit; }
    void setFill(Fill kind, float amount);
    float filled() const { return fillAmount; }
    /// Adds its light to what is behind it, as a glow does.
    void setAdditive(bool isAdditive) { additive = isAdditive; }

protected:
    void paint(Painter& painter) const override;
    float naturalLength(int axis) const override;

private:
    Vec2 pictureSize() const;
    Rect pictureRect() const;

    Sprite sprite_;
    const SpriteSource* source = nullptr;
    std::shared_ptr<const Bitmap> bitmap_;
    Fit fit = Fit::Contain;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    bool additive = false;
};

} // namespace zentiq::engine
