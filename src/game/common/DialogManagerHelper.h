#pragma once

#include "game/common/WaitDialog.h"

namespace Taleon {

/// Opens the shared dialogs and waits for them. Titles and messages may be "#keys". A wait ends in the frame after its
/// dialog has closed, and is cancelled when the screen goes first.
namespace DialogManagerHelper {

Task<> ShowAlert(Ref<DialogManager> dialogs, QString title, QString message);
Task<bool> ShowConfirm(Ref<DialogManager> dialogs, QString title, QString message);
/// Yes can be tapped after `time` seconds.
Task<bool> ShowConfirmWithTimer(Ref<DialogManager> dialogs, QString title, QString message, float time);

/// Null while dialogs are muted.
Ref<WaitDialog> ShowAndGetLoading(const Ref<DialogManager>& dialogs);
/// Does nothing for null, or for a dialog that has gone.
void HideLoading(const Ref<DialogManager>& dialogs, const Ref<WaitDialog>& waitDialog);

/// The task's outcome, with the wait dialog up until there is one.
template <class T>
Task<T> WhileLoading(Ref<DialogManager> dialogs, Task<T> task) {
    const Finally hide([dialogs, waitDialog = ShowAndGetLoading(dialogs)] { HideLoading(dialogs, waitDialog); });
    co_return co_await task;
}

/// Opens any dialog whose last init parameter is an `Action<>`, and waits until that has been called.
template <class Dialog, class... Args>
Task<> ShowAndWait(Ref<DialogManager> dialogs, Args... args) {
    const auto closed = New<bool>(false);
    dialogs->ShowModal<Dialog>(std::move(args)..., Action<>([closed] { *closed = true; }));
    co_await WaitUntil([closed] { return *closed; }, dialogs->DestroyToken());
}

/// The same for a last parameter that takes the answer.
template <class Dialog, class Answer = bool, class... Args>
Task<Answer> Ask(Ref<DialogManager> dialogs, Args... args) {
    const auto answer = New<std::optional<Answer>>();
    dialogs->ShowModal<Dialog>(std::move(args)...,
                               Action<Answer>([answer](Answer given) { *answer = std::move(given); }));
    co_await WaitUntil([answer] { return answer->has_value(); }, dialogs->DestroyToken());
    co_return **answer;
}

} // namespace DialogManagerHelper

} // namespace Taleon
