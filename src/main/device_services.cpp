/*
 * Chooses the device implementations that fit the launch options: a headless run gets a clock
 * moved by hand and links that are recorded, while a windowed one gets the system's own.
 */
#include "main/device_services.h"

#include "app/constants.h"
#include "engine/base/assets.h"
#include "platform/desktop/desktop_links.h"
#include "platform/desktop/system_clock.h"
#include "platform/standin/recorded_links.h"
#include "platform/standin/virtual_clock.h"

namespace zentiq {
namespace {

using namespace platform;

// Without a requested time, the virtual clock starts at the real one.
std::unique_ptr<Clock> makeClock(const LaunchOptions& options) {
    if (options.headless)
        return std::make_unique<VirtualClock>(options.now.value_or(systemTime()));
    return std::make_unique<SystemClock>();
}

std::unique_ptr<Links> makeLinks(const LaunchOptions& options) {
    if (options.headless)
        return std::make_unique<RecordedLinks>();
    return std::make_unique<DesktopLinks>();
}

} // namespace

// The device gets its own generator, forked from the main one, so a fixed seed determines both.
DeviceServices::DeviceServices(const LaunchOptions& options)
    : settings(options.settings), clock(makeClock(options)), random(options.seed.value_or(Random::unpredictableSeed())),
      files(options.dataDir),
      saveFile(files, Constants::DatabaseName, [] { return engine::assets::read(Constants::DatabaseName); }),
      device(options.displaySize, random.fork()), links(makeLinks(options)) {}

} // namespace zentiq
