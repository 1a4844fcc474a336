/*
 * Runs the driver program in-process with made-up command lines, and checks its exit status, its
 * error output and the state of the platform while it runs. drive() does the running: it builds
 * argv, starts the application and leaves the captured error text in complaint for the test to
 * read. Files and folders live in a temporary folder that belongs to the test.
 */
#include "main/command_line.h"
#include "platform/desktop/data_folder.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

namespace zentiq {
namespace {

using Arguments = std::vector<std::string>;

class CommandLineTest : public testing::Test {
protected:
    /// Starts the platform as the driver would, calls `whileRunning` and gives the exit status.
    int drive(
        const Arguments& arguments, const std::function<void()>& whileRunning = [] {}) {
        // The first entry is the program name, as in a real argv. The pointers borrow from
        // arguments, which outlives the call.
        std::vector<const char*> argv{"zentiq-drive"};
        for (const std::string& each : arguments)
            argv.push_back(each.c_str());
        // Only one capture of stderr can be active at a time, so it is ended below before drive()
        // can be called again.
        testing::internal::CaptureStderr();
        const int status =
            runProgram(Program::Driver, static_cast<int>(argv.size()), argv.data(), [&](const LaunchOptions& options) {
                // The application lives just as long as this callback, so whileRunning can use the
                // platform's instances.
                const Application application(options);
                whileRunning();
            });
        complaint = testing::internal::GetCapturedStderr();
        return status;
    }

    std::string fileWith(std::string_view name, std::string_view content) const {
        platform::replaceFile(folder / name, content);
        return folder / name;
    }

    // Declared before data, whose initial value is built from it. The data folder itself is not
    // created here, which lets a test check whether a run made it.
    TempFolder folder;
    std::string data = folder / "data";
    std::string complaint;
};

TEST_F(CommandLineTest, OptionsReachThePlatformAndOneSeedGivesOneRun) {
    const std::string settings = fileWith("ipad.json", R"({"deviceModel": "iPad13,1"})");
    std::vector<std::string> ids;
    for (const char* seed : {"5", "5", "6"}) {
        const Arguments arguments{"--data-dir", data,     "--settings", settings, "--size",
                                  "1536x2048",  "--seed", seed,         "--now",  "2030-01-02 03:04:05"};
        EXPECT_EQ(0, drive(arguments, [&] {
                      EXPECT_TRUE(platform::Device::instance().isIPad());
                      // The settings file gives nothing but deviceModel, so a setting that it
                      // leaves out must keep a value of its own.
                      EXPECT_NE(platform::settings().text("VESKAPIServerURL"), "");
                      EXPECT_EQ(platform::Device::instance().displaySize(), (platform::DisplaySize{1536, 2048}));
                      EXPECT_EQ(now().format(), "2030-01-02 03:04:05");
                      ids.push_back(platform::Random::instance().guid());
                  }));
    }
    // The form of a random version 4 UUID: the third group starts with 4 and the fourth with 8, 9,
    // a or b.
    EXPECT_THAT(ids.at(0),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    // The three runs share one data folder, so the equal ids come from the equal seeds and not
    // from a fresh start.
    EXPECT_EQ(ids.at(0), ids.at(1));
    EXPECT_NE(ids.at(0), ids.at(2));
}

TEST_F(CommandLineTest, BadInputGivesOneLineAndTouchesNothing) {
    const std::string busy = folder / "busy";
    // Holds the folder until the test ends, which makes the last case a second copy on the same
    // data.
    const platform::DataFolder firstCopy(busy);
    // Each text is a part of the complaint that names the culprit. The settings files are written
    // while this table is built, so they exist before the first run, and "plain" is a regular file
    // where a folder would be needed.
    const std::vector<std::pair<Arguments, std::string>> cases{
        {{}, "--data-dir"},
        {{"--data-dir", data, "--fast"}, "--fast"},
        {{"--data-dir", data, "--size", "1080x0"}, "--size"},
        {{"--data-dir", data, "--seed", "lucky"}, "--seed"},
        {{"--data-dir", data, "--now", "2026-02-30"}, "--now"},
        {{"--data-dir", data, "--settings", folder / "missing.json"}, "missing.json"},
        {{"--data-dir", data, "--settings", fileWith("list.json", "[]")}, "list.json"},
        {{"--data-dir", data, "--settings", fileWith("cut.json", R"({"appId": "z)")}, "cut.json"},
        {{"--data-dir", fileWith("plain", "") + "/data"}, "Cannot write to the data folder"},
        {{"--data-dir", busy}, "already running"},
    };
    for (const auto& [arguments, expected] : cases) {
        EXPECT_NE(drive(arguments), 0) << expected;
        EXPECT_THAT(complaint, testing::HasSubstr(expected));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
    // Several cases name a good data folder beside a bad option, so the options must be checked
    // before the folder is created.
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_TRUE(std::filesystem::is_empty(busy));
}

} // namespace
} // namespace zentiq
