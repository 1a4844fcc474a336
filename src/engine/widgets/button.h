#pragma once

#include "engine/scene/node.h"

namespace zentiq::engine {

/// Something to tap. It draws nothing itself; its children dip while it is held.
class Button : public Node {
public:
    Button() { setCatchesPointer(true); }

    /// `name` is the handler's, and is how scripts find the button.
    void setHandler(std::string name, std::function<void()> newHandler);
    bool hasHandler() const { return static_cast<bool>(handler); }

    /// A button that is not interactable still stops the pointer.
    bool interactable() const { return interactable_; }
    virtual void setInteractable(bool interactable) { interactable_ = interactable; }
    /// Lets the back key click it while nothing in front takes the key.
    void setAnswersBackKey(bool answers) { answersBackKey = answers; }

    void onPress() override;
    void onRelease() override;
    void onClick() override;
    bool onBackKey() override;

protected:
    virtual void showPressed(bool pressed) { dipped = pressed; }
    float pressScale() const override { return dipped ? 0.94f : 1; }
    /// However small it looks, it is large enough for a finger.
    bool contains(Vec2 local) const override;

private:
    std::function<void()> handler;
    bool interactable_ = true;
    bool answersBackKey = false;
    bool dipped = false;
};

} // namespace zentiq::engine
