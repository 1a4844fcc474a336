#pragma once

#include "engine/base/instance.h"

#include <string>

namespace zentiq::platform {

enum class MobilePlatform { Android, Ios };

/// In pixels.
struct DisplaySize {
    int width = 1080;
    int height = 1920;

    bool operator==(const DisplaySize&) const = default;
};

struct DeviceFacts {
    std::string operatingSystem;
    std::string deviceModel;
    std::string deviceType;
    std::string deviceUniqueIdentifier;
    std::string operatingSystemFamily;
    int processorCount = 0;
    /// In MHz.
    int processorFrequency = 0;
    std::string processorType;
    /// In MB, like `graphicsMemorySize`.
    int systemMemorySize = 0;
    std::string graphicsDeviceType;
    std::string graphicsDeviceVendor;
    int graphicsMemorySize = 0;
    bool supportsVibration = false;
    bool supportsLocationService = false;
    bool supportsAccelerometer = false;
    bool supportsMotionVectors = false;
    bool supportsGyroscope = false;
};

class Device : public engine::Instance<Device> {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& facts() const = 0;
    virtual std::string model() const = 0;
    virtual MobilePlatform platform() const = 0;
    virtual DisplaySize displaySize() const = 0;
    /// The country of the system's locale as two capitals ("DE"); empty when it names none.
    virtual std::string countryCode() const = 0;
    /// The version text that the build gave the app.
    virtual std::string appVersion() const = 0;
    /// The memory that the process holds, in bytes.
    virtual long long usedMemory() const = 0;

    /// Asks for the app to end after this frame, as if the player had closed it.
    virtual void requestQuit() = 0;

    bool isIos() const { return platform() == MobilePlatform::Ios; }
    bool isIPad() const { return model().find("iPad") != std::string::npos; }
};

} // namespace zentiq::platform
