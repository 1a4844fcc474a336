#pragma once

#include "app/ui/kit/pieces.h"

namespace zentiq {

/// A value from 0 to 1, set by a tap or a sideways drag. As wide as its parent.
class Slider : public Node {
public:
    /// The pointer sets it to one of `steps` equal steps above 0.
    explicit Slider(int steps);

    float value() const { return value_; }
    /// Does not call `onChange`.
    void setValue(float value);

    Callback<float> onChange;

    // Not on the press, which may be the start of scrolling a list that holds it.
    void onClick() override { followPointer(); }
    bool acceptsDrag(Vec2 direction) const override;
    void onDrag(Vec2) override { followPointer(); }

protected:
    void onLayout() override;

private:
    void followPointer();
    float travel() const;

    int steps;
    float value_ = 0;
    ProgressBar* track = nullptr;
    Node* knob = nullptr;
};

} // namespace zentiq
