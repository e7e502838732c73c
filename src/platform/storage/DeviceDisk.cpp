/*
 * Turns write results into changes of state: one flag remembers the last outcome, and only a flip
 * of it raises an event, so a second refusal in a row is neither logged nor announced.
 */
#include "platform/storage/DeviceDisk.h"

#include "platform/base/Exception.h"

namespace Taleon::DeviceDisk {
namespace {

bool refusing = false;

} // namespace

Event<QString>& OnRefusing() {
    static Event<QString> event;
    return event;
}

Event<>& OnTakingAgain() {
    static Event<> event;
    return event;
}

void Refused(const Exception& failure) {
    if (!std::exchange(refusing, true)) {
        qWarning().noquote() << "The device's disk refuses to write:" << failure.Message();
        OnRefusing().Invoke(failure.Message());
    }
}

void Took() {
    // The flag falls before the event, because KeyValueFile's handler writes again and so comes
    // back into this function or Refused.
    if (std::exchange(refusing, false)) {
        OnTakingAgain().Invoke();
    }
}

bool IsRefusing() {
    return refusing;
}

} // namespace Taleon::DeviceDisk
