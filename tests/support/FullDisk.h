#pragma once

#include <sys/resource.h>

namespace Taleon {

/// While it lives, every write of this process into a file fails, as it does on a full disk, while files can still be
/// made, renamed and removed. It works the same on any machine and for any user. Processes started meanwhile inherit
/// it, so start the stand-in server before or after.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
    void (*_signalBefore)(int) = nullptr;
};

} // namespace Taleon
