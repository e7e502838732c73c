/*
 * Turns a failed request into a worded alert and keeps a burst of failures from stacking several.
 * ShowIfRequest lets only an ApiException through to Show, which gets its wording from Text. A
 * flag and an event, both static, are shared by all callers: they are set before the alert opens
 * and reset as it closes, before the caller's callback runs.
 */
#include "editor/base/dialogs/RequestFailure.h"

#include "core/ioc/AppContext.h"
#include "core/l10n/IL10nService.h"
#include "editor/base/api/StoredTexts.h"
#include "editor/base/dialogs/Alert.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon::Editor::RequestFailure {
namespace {

/// Whether the alert of a failed request is open.
bool& Showing() {
    static bool showing = false;
    return showing;
}

void Run(const Action<>& callback) {
    if (callback) {
        callback();
    }
}

} // namespace

Event<bool>& Shown() {
    static Event<bool> shown;
    return shown;
}

QString Text(const ApiException& failure) {
    const Ref<IL10nService> texts = AppContext::Resolve<IL10nService>();
    // The first match wins: a failure that is both TooLarge and FromApi gets the text about size,
    // not the one with the bare code.
    if (dynamic_cast<const TextNotStored*>(&failure)) {
        return texts->Message("#eTextNotStored");
    }
    if (failure.TooLarge()) {
        return texts->Message("#eRequestTooLarge");
    }
    if (failure.ServerBusy()) {
        // The wait shown is at least one second: 0 or a negative value gives 1, while 30 stays 30.
        return texts->Message("#eServerBusy", {{"seconds", QString::number(std::max(failure.RetryAfterSec(), 1))}});
    }
    if (failure.FromApi()) {
        return texts->Message("#eRequestRefused", {{"code", QString::number(failure.ResponseCode())}});
    }
    return texts->Message("#eRequestNotAnswered");
}

void Show(const ApiException& failure, Action<> onClose) {
    const Ref<DialogManager> dialogs = AppContext::Resolve<DialogManager>();
    // Both tests are needed: an Alert may be open for another reason, and a flag left set without
    // any open Alert must not silence later failures.
    if (Showing() && dialogs->HasDialog<Alert>()) {
        Run(onClose);
        return;
    }
    Showing() = true;
    Shown()(true);
    dialogs->ShowModal<Alert>(Text(failure), Action<>([onClose = std::move(onClose)] {
                                  // The flag is reset before the callback, so a callback that
                                  // reports another failure gets its alert.
                                  Showing() = false;
                                  Shown()(false);
                                  Run(onClose);
                              }));
}

bool ShowIfRequest(const std::exception_ptr& failure, Action<> onClose) {
    const auto* request = ExceptionAs<ApiException>(failure);
    if (!request) {
        return false;
    }
    Show(*request, std::move(onClose));
    return true;
}

} // namespace Taleon::Editor::RequestFailure
