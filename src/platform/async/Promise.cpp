/*
 * Passes a settled state's failure to Failures as an unhandled rejection; success reports nothing.
 */
#include "platform/async/Promise.h"

#include "platform/base/Failures.h"

namespace Taleon {

void ReportRejection(TaskState& state) {
    state.OnCompleted([&state] {
        if (state.Failure()) {
            Failures::Report(Failures::UnhandledRejection(), state.Failure());
        }
    });
}

} // namespace Taleon
