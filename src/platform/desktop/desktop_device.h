/*
 * Declares the desktop's device, which holds its display size and random generator by value and
 * fills in the rest on request.
 */
#pragma once

#include "platform/device.h"
#include "platform/random.h"

#include <optional>

namespace zentiq::platform {

/// This computer, posing as a phone. The settings "platform" and "deviceModel" say which.
class DesktopDevice final : public Device {
public:
    DesktopDevice(DisplaySize display, RandomGenerator random) : display(display), random(random) {}

    const DeviceFacts& facts() const override;
    std::string model() const override;
    MobilePlatform platform() const override;
    DisplaySize displaySize() const override { return display; }
    std::string countryCode() const override;
    std::string appVersion() const override;
    long long usedMemory() const override;

    // Only sets a flag; whoever runs the game has to ask quitRequested and act on it.
    void requestQuit() override { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    std::string installId() const;

    DisplaySize display;
    RandomGenerator random;
    // Mutable, because the const method facts() fills it on its first call.
    mutable std::optional<DeviceFacts> facts_;
    bool quitRequested_ = false;
};

} // namespace zentiq::platform
