#pragma once

#include "app/ui/kit/look.h"
#include "engine/widgets/builders.h"

namespace zentiq {

/// Three dots that pulse one after the other while something loads. Hidden until it is shown.
class DotsLoaderController : public Node {
public:
    explicit DotsLoaderController(float dotSide = 28);

    void showLoader();
    void hideLoader();

private:
    std::vector<Node*> ScreenLoaderDots;
};

/// A toast. It floats over its parent and is invisible until it is shown.
class Notification2 : public Panel {
public:
    static constexpr double fadeInSeconds = 0.5;
    static constexpr double fadeOutSeconds = 0.8;

    Notification2();

    /// Fades in where it is, and stays.
    void show(std::string_view text);
    /// Fades in at its parent's middle, stays for `seconds` and fades out.
    void show(std::string_view text, double seconds);

private:
    void prepare(std::string_view text);

    Label* msgText = nullptr;
};

} // namespace zentiq
