#pragma once

#include <sys/resource.h>

#include <csignal>

namespace zentiq {

/// While it lives, no file can grow: a write fails as on a full disk, for root too.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before{};
    sighandler_t handler = signal(SIGXFSZ, SIG_IGN);
};

} // namespace zentiq
