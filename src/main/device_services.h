/*
 * Holds the device-side services by value, in an order that lets each be built from those above
 * it. The preferences and key storage work on the shared data folder, and destruction runs in
 * reverse, so they go before it.
 */
#pragma once

#include "main/launch_options.h"
#include "platform/clock.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/file_key_storage.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/lifecycle.h"
#include "platform/links.h"
#include "platform/save_file.h"
#include "platform/settings.h"
#include "platform/standin/journal.h"
#include "platform/standin/recorded_haptics.h"
#include "platform/standin/switched_network.h"

namespace zentiq {

/// What the phone itself would supply.
struct DeviceServices {
    explicit DeviceServices(const LaunchOptions& options);

    // The settings come first: if they are unreadable, the data folder is never touched.
    platform::Settings settings;
    // Held by pointer, like the links, because the concrete class depends on whether the run is
    // headless.
    std::unique_ptr<platform::Clock> clock;
    platform::Random random;
    platform::DataFolder files;
    platform::SaveFile saveFile;
    // Needs both the save file and the folder, so it must stay below them.
    platform::SqlitePreferences preferences{saveFile, files};
    platform::FileKeyStorage keyStorage{files};
    platform::DesktopDevice device;
    platform::Lifecycle lifecycle;
    platform::Journal journal;
    platform::SwitchedNetwork network;
    platform::RecordedHaptics haptics;
    std::unique_ptr<platform::Links> links;
    platform::CurlHttp curl;
    // Wraps the transport above and must be declared after it.
    platform::Http http{curl};
};

} // namespace zentiq
