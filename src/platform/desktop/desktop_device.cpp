/*
 * Answers the game's questions about the device from the Linux system, the settings and the
 * environment. facts() gathers its report once, from uname, /proc/cpuinfo and sysconf, and returns
 * the stored copy from then on. The install id in it is kept in a file, so it stays the same from
 * one start to the next. Model and platform come from the settings, the country from the locale.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/file_io.h"
#include "platform/files.h"
#include "platform/parse.h"
#include "platform/settings.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>

namespace zentiq::platform {
namespace {

constexpr auto idFile = "device.id";
constexpr long long megabyte = 1 << 20;

/// The value of the first "name: value" line.
std::string fieldOf(std::string_view report, std::string_view name) {
    // The first colon divides the line, so a value may contain more of them. The name has to match
    // whole, apart from the space around it: "model name" does not find "model".
    for (const std::string_view line : split(report, '\n'))
        if (const size_t colon = line.find(':'); colon != line.npos && trim(line.substr(0, colon)) == name)
            return std::string(trim(line.substr(colon + 1)));
    return {};
}

// The first variable that is set and not empty wins, even if it names no country: LC_ALL=C hides
// LANG=de_AT. The view points into the environment.
std::string_view localeName() {
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"})
        if (const char* name = std::getenv(variable); name && *name)
            return name;
    return {};
}

// With pages of 4096 bytes, 256 pages make 1048576 bytes.
long long pagesToBytes(long long pages) {
    return pages * ::sysconf(_SC_PAGESIZE);
}

} // namespace

const DeviceFacts& DesktopDevice::facts() const {
    if (facts_)
        return *facts_;
    // Zeroed, so that its texts are empty if uname fails.
    utsname system{};
    ::uname(&system);
    const std::string processors = readWholeFile("/proc/cpuinfo").value_or("");
    const std::string processorName = fieldOf(processors, "model name");
    // Not every processor reports a model name or a clock rate: the machine type, such as
    // "x86_64", and 0 take their place. Memory is divided before it is narrowed to int, since 16
    // GiB in bytes would not fit, while 16384 megabytes do.
    return facts_.emplace(DeviceFacts{
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .deviceModel = model(),
        .deviceType = "Desktop",
        .deviceUniqueIdentifier = installId(),
        .operatingSystemFamily = system.sysname,
        .processorCount = static_cast<int>(::sysconf(_SC_NPROCESSORS_ONLN)),
        .processorFrequency = static_cast<int>(parseDouble(fieldOf(processors, "cpu MHz")).value_or(0)),
        .processorType = processorName.empty() ? system.machine : processorName,
        .systemMemorySize = static_cast<int>(pagesToBytes(::sysconf(_SC_PHYS_PAGES)) / megabyte),
        .graphicsDeviceType = "SDL",
        .graphicsDeviceVendor = "Unknown",
    });
}

// The machine's own id is confidential and the report goes to a server, so each install makes one up.
std::string DesktopDevice::installId() const {
    Files& files = Files::instance();
    // An empty file counts as no id, and a new one is made.
    if (const auto stored = files.read(idFile); stored && !stored->empty())
        return *stored;
    // Draws from a copy, because this method is const and drawing changes a generator.
    std::string id = RandomGenerator(random).guid();
    files.write(idFile, id);
    return id;
}

std::string DesktopDevice::model() const {
    return settings().text("deviceModel");
}

MobilePlatform DesktopDevice::platform() const {
    // Upper or lower case does not matter, and anything other than "ios" means Android.
    return toLower(settings().text("platform")) == "ios" ? MobilePlatform::Ios : MobilePlatform::Android;
}

std::string DesktopDevice::countryCode() const {
    // As in "de_AT.UTF-8@euro".
    const std::string_view name = localeName();
    // The encoding and the modifier are cut off first, so the example splits into "de" and "AT"
    // and gives "AT". "C.UTF-8" leaves only "C", and with a single part the country is empty.
    const auto parts = split(name.substr(0, name.find_first_of(".@")), '_');
    return parts.size() == 2 && parts[1].size() == 2 ? toUpper(parts[1]) : "";
}

std::string DesktopDevice::appVersion() const {
    return ZENTIQ_VERSION;
}

long long DesktopDevice::usedMemory() const {
    const auto pageCounts = split(readWholeFile("/proc/self/statm").value_or(""), ' ');
    return pageCounts.size() > 1 ? pagesToBytes(parseInt64(pageCounts[1]).value_or(0)) : 0;
}

} // namespace zentiq::platform
