#pragma once

#include "platform/base/Event.h"

namespace Taleon {

class Exception;

/// Whether the device's own records (its settings, what waits for the server) reach its disk. Each writer of such a
/// record reports here whether the disk took it; a writer that holds a change the disk refused tries again once the
/// disk takes another write.
namespace DeviceDisk {

/// Raised with the reason when a write is refused after one that was taken, or as the first of the run: once for
/// every spell in which the disk refuses.
Event<QString>& OnRefusing();
/// Raised when the disk takes a write again after refusing.
Event<>& OnTakingAgain();

void Refused(const Exception& failure);
void Took();
bool IsRefusing();

} // namespace DeviceDisk

} // namespace Taleon
