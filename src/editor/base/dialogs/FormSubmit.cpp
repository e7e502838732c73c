/*
 * Sends a form's request, one at a time, and hides the form once it is done. Send makes its task
 * answer true and passes it to SendUntilDone, which blocks the form, waits, unblocks it, and then
 * hides it, shows a failed request or throws any other failure on.
 */
#include "editor/base/dialogs/FormSubmit.h"

#include "core/ioc/AppContext.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/dialogs/RequestFailure.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "ui/dialogs/DialogManager.h"

#include <QUuid>

namespace Taleon::Editor {

FormSubmit::FormSubmit(Ref<Component> form, Ref<Button> button, Kind kind)
    : _form(std::move(form)),
      _button(std::move(button)),
      _kind(kind),
      _key(QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

namespace {

Task<bool> Succeeded(Task<> task) {
    co_await task;
    co_return true;
}

} // namespace

Task<bool> FormSubmit::Send(std::function<Task<>()> send) {
    // `send` is called inside the lambda, not here, so its request starts under the key that
    // SendUntilDone sets.
    return SendUntilDone([send = std::move(send)] { return Succeeded(send()); });
}

Task<bool> FormSubmit::SendUntilDone(std::function<Task<bool>()> send) {
    if (_busy) {
        co_return false;
    }
    SetBusy(true);
    bool done = false;
    std::exception_ptr failure;
    try {
        std::optional<EditorApiClient::KeyScope> scope;
        if (_kind == Kind::CREATE) {
            scope.emplace(_key);
        }
        Task<bool> sent = send();
        // Ended before the wait, so that requests started elsewhere meanwhile do not take this
        // form's key.
        scope.reset();
        done = co_await sent;
    } catch (...) {
        failure = std::current_exception();
    }
    // Comes before the outcome is looked at, so a failure too leaves the form usable.
    SetBusy(false);
    const Ref<Component> form = _form.Lock();
    if (failure) {
        if (ExceptionAs<ApiException>(failure)) {
            // The request's own log line says what went wrong; the author reads it in the alert.
            RequestFailure::ShowIfRequest(failure);
            co_return false;
        }
        std::rethrow_exception(failure);
    }
    // The form may have gone during the wait; a finished send still answers true.
    if (done && form) {
        AppContext::Resolve<DialogManager>()->Hide(form);
    }
    co_return done;
}

void FormSubmit::SetBusy(bool busy) {
    _busy = busy;
    if (const Ref<Component> form = _form.Lock()) {
        form->Owner()->SetBlocksRaycasts(!busy);
    }
    if (const Ref<Button> button = _button.Lock()) {
        if (button->Owner()->View().Has("busy")) {
            button->Owner()->View().Write("busy", busy);
        }
    }
}

} // namespace Taleon::Editor
