#pragma once

#include "platform/json.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace zentiq {

/// `zentiq-drive` in a process of its own, talked to one command at a time.
class DrivenProcess {
public:
    struct Options {
        std::string dataDir;
        std::string now;
        /// A file of settings that replace the packaged ones, or none.
        std::string settingsFile;
        /// Added to this process's environment.
        std::vector<std::string> environment;
        /// Receives the driver's log.
        std::string logFile = "/dev/null";
    };

    explicit DrivenProcess(const Options& options);
    DrivenProcess(const DrivenProcess&) = delete;
    DrivenProcess& operator=(const DrivenProcess&) = delete;
    /// Kills what is still running.
    ~DrivenProcess();

    /// The reply to the command, or nothing when the process ended before it replied.
    std::optional<platform::Json> send(const std::string& command);
    /// Ends the process at once, as a crash would, and waits for it.
    void kill();
    /// Closes the input, as the end of a script does, and gives the exit status.
    int quit();
    /// Whether SIGKILL ended the process, once it has ended.
    bool wasKilled();

private:
    std::optional<std::string> readLine();
    int waitForEnd();

    pid_t child = -1;
    int input = -1;
    int output = -1;
    std::string buffered;
    std::optional<int> status;
};

/// The folder that holds this test program, where the build puts the driver and the fault library too.
std::string programFolder();

} // namespace zentiq
