#include "support/FullDisk.h"

#include <csignal>

namespace Taleon {

FullDisk::FullDisk() {
    ::getrlimit(RLIMIT_FSIZE, &_before);
    // A write past the limit is told as an error, in place of the signal that would end the process.
    _signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = _before;
    full.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signalBefore);
}

} // namespace Taleon
