#pragma once

#include "app/ui/kit/celebration.h"
#include "app/ui/kit/kit.h"

namespace zentiq {

/// A present to pick. Its lid comes off.
class GiftBox : public Button {
public:
    explicit GiftBox(const art::GiftBox& look);

    void wobble();
    void standStill();
    /// Lifts the lid and lets the light out.
    void openLid();

private:
    Halo* spinner = nullptr;
    Node* lid = nullptr;
};

} // namespace zentiq
