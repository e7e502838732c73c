/*
 * Runs a stack of dialogs, with one queue for dialogs that wait for the stack to empty and another
 * for those held back by muting. ShowModal adds an entry and starts its loading, callbacks report
 * the result, and a closed entry leaves the stack and lets a waiting dialog in. An input lock
 * count covers loading and closing, so locks and unlocks must stay paired across the handlers. For
 * a dialog that loads and later closes, it goes to 2 in ShowModal, to 0 as dialog and fog load, to
 * 1 on hiding and to 0 on removal.
 */
#include "ui/dialogs/DialogManager.h"

#include "core/logging/LoggerFactory.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/UIDialog.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("DialogManager");

QString JoinTexts(const InitParameters& parameters) {
    QStringList texts;
    for (const InitParameter& parameter : parameters) {
        texts += parameter.ToString();
    }
    return texts.join(',');
}

} // namespace

void DialogManager::OnAttached() {
    _dialogInputLockFog = Owner()->AddComponent<DialogInputLockFog>();
}

void DialogManager::OnDestroy() {
    _deferredDialogs.clear();
    _mutedDialogs.clear();
    // The stack is emptied before the entries are discarded, so a callback that arrives meanwhile
    // no longer finds its entry in it.
    for (const Ref<DialogController>& entry : std::exchange(_dialogStack, {}).Items()) {
        entry->Discard();
    }
}

void DialogManager::ShowModal(ControllerType type, const InitParameters& parameters) {
    // A task that outlived its screen may still hold that screen's manager.
    if (IsDestroyed()) {
        return;
    }
    if (IsMuted(type)) {
        _mutedDialogs.push_back({type, parameters});
        return;
    }
    LOG->Debug("Will show dialog of type=" + type.Name() + " with params='" + JoinTexts(parameters) + "'");
    const Ref<DialogController> entry = Owner()->AddComponent<DialogController>();
    _dialogStack.Add(entry);
    // Once for the dialog and once for its fog.
    _dialogInputLockFog->LockInput();
    _dialogInputLockFog->LockInput();
    ++_loadingDialogsCount;
    // Loading starts last: the handlers look the entry up in the stack and take back the locks and
    // the count, so these must be in place even if a callback comes at once.
    entry->Load(type,
                {.DialogLoaded = Bind(this, &DialogManager::OnDialogLoaded),
                 .FogLoaded = Bind(this, &DialogManager::OnFogLoaded),
                 .Failed = Bind(this, &DialogManager::OnDialogFailed)},
                parameters);
}

void DialogManager::Show(ControllerType type, const InitParameters& parameters) {
    // Loading and closing entries count too, so a request made during a close animation also waits
    // for OnDialogClosed.
    if (HasAnyDialog()) {
        _deferredDialogs.push_back({type, parameters});
    } else {
        ShowModal(type, parameters);
    }
}

void DialogManager::OnDialogLoaded(const Ref<DialogController>& entry) {
    --_loadingDialogsCount;
    // Comes before the stack check, because the lock must be returned even when the entry was
    // removed while it loaded.
    _dialogInputLockFog->UnlockInput();
    if (_dialogStack.Contains(entry) && entry->AutoShow() && !entry->Hiding()) {
        _dialogStack.SortDialogs();
        entry->Show();
        Dispatch(DialogEvent(DialogEvent::OPENED, entry->DialogType()));
    }
}

void DialogManager::OnFogLoaded(const Ref<DialogController>& entry) {
    _dialogInputLockFog->UnlockInput();
    if (_dialogStack.Contains(entry)) {
        _dialogStack.SortDialogs();
    }
}

void DialogManager::OnDialogFailed(const Ref<DialogController>& entry) {
    --_loadingDialogsCount;
    // RemoveEntry returns the lock that OnDialogLoaded would have returned; the fog's lock is left
    // to OnFogLoaded.
    RemoveEntry(entry);
    HideAll();
}

void DialogManager::Hide(const Ref<Component>& dialog) {
    Hide(dialog.Get() ? dialog->Owner() : nullptr);
}

void DialogManager::Hide(const Ref<SceneObject>& dialog) {
    // A null reference is an error, while one that still holds a pointer but tests false is
    // ignored.
    if (!dialog.Get()) {
        throw ArgumentNullException("dialog");
    }
    if (!dialog) {
        return;
    }
    const Ref<UIDialog> root = dialog->GetComponentInParent<UIDialog>();
    if (!root) {
        LOG->Warn("Trying hide dialog but UIDialog not found. Object name=" + dialog->Name());
        return;
    }
    const Ref<DialogController> entry = _dialogStack.FindDialogForObject(root->Owner());
    // A second Hide of a closing dialog must not reach HideEntry, which would add another lock.
    if (entry && !entry->Hiding()) {
        LOG->Debug("Will hide dialog of type=" + entry->DialogType().Name());
        HideEntry(entry);
    }
}

void DialogManager::HideAll() {
    LOG->Debug("Hide all dialogs");
    // Cleared first, or the last dialog to close would open a deferred one through
    // TryDeferredDialogs.
    _deferredDialogs.clear();
    // Items returns a copy, so entries may leave the stack during the loop.
    for (const Ref<DialogController>& entry : _dialogStack.Items()) {
        if (!entry->Hiding()) {
            HideEntry(entry);
        }
    }
}

void DialogManager::HideEntry(const Ref<DialogController>& entry) {
    _dialogInputLockFog->LockInput();
    entry->Hide(Bind(this, &DialogManager::OnDialogClosed));
}

void DialogManager::OnDialogClosed(const Ref<DialogController>& entry) {
    // Sent while the entry is still in the stack: a listener that calls Show has its dialog
    // deferred, and TryDeferredDialogs then considers it.
    Dispatch(DialogEvent(DialogEvent::CLOSED, entry->DialogType()));
    RemoveEntry(entry);
    TryDeferredDialogs();
}

void DialogManager::RemoveEntry(const Ref<DialogController>& entry) {
    _dialogInputLockFog->UnlockInput();
    _dialogStack.Remove(entry);
    entry->DestroyComponent();
}

// Opens the first request that is not muted and leaves muted ones in place. It takes one per call,
// since the opened dialog then occupies the stack.
void DialogManager::TryDeferredDialogs() {
    const auto next =
        std::ranges::find_if(_deferredDialogs, [this](const DialogData& data) { return !IsMuted(data.DialogType); });
    if (HasAnyDialog() || next == _deferredDialogs.end()) {
        return;
    }
    const DialogData data = std::move(*next);
    _deferredDialogs.erase(next);
    ShowModal(data.DialogType, data.Params);
}

void DialogManager::MarkComplete(const Ref<SceneObject>& dialog) {
    if (const Ref<DialogController> entry = _dialogStack.FindDialogForObject(dialog)) {
        entry->Ready();
    } else {
        // The stack may not know the object yet, as when the dialog's init makes the call, so
        // Update looks for it later.
        _markCompletedDialogs.push_back(dialog);
    }
}

void DialogManager::Update() {
    const auto found = std::ranges::find_if(
        _markCompletedDialogs, [this](const auto& object) { return bool(_dialogStack.FindDialogForObject(object)); });
    if (found != _markCompletedDialogs.end()) {
        const Ref<SceneObject> dialog = *found;
        _markCompletedDialogs.erase(found);
        MarkComplete(dialog);
    }
    if (_dialogStack.IsAllLoaded()) {
        _markCompletedDialogs.clear();
    }
}

bool DialogManager::IsMuted(ControllerType type) const {
    // With no list nothing is muted; an empty list mutes every type.
    return _muteExcludedTypes && std::ranges::find(*_muteExcludedTypes, type) == _muteExcludedTypes->end();
}

void DialogManager::MuteDialogs(std::vector<ControllerType> excludedDialogs) {
    _muteExcludedTypes = std::move(excludedDialogs);
    ReleaseMutedDialogs();
    ApplyMuteToStack();
}

void DialogManager::UnMuteDialogs() {
    // Reset first, since ShowModal asks IsMuted and would put the released requests back in the
    // queue.
    _muteExcludedTypes.reset();
    ApplyMuteToStack();
    ReleaseMutedDialogs();
    TryDeferredDialogs();
}

void DialogManager::ApplyMuteToStack() {
    for (const Ref<DialogController>& entry : _dialogStack.Items()) {
        entry->SetMuted(IsMuted(entry->DialogType()));
    }
}

// The queue is swapped out before the loop because ShowModal may append to it.
void DialogManager::ReleaseMutedDialogs() {
    // Those that are still muted join the queue again, in their order.
    for (const DialogData& data : std::exchange(_mutedDialogs, {})) {
        ShowModal(data.DialogType, data.Params);
    }
}

Ref<Component> DialogManager::GetDialog(ControllerType type) const {
    const Ref<DialogController> entry = _dialogStack.FindDialogByType(type);
    return entry && entry->DialogObject() ? type.FindOn(*entry->DialogObject()) : nullptr;
}

Ref<Component> DialogManager::GetNewestOpenDialog(ControllerType type) const {
    Ref<SceneObject> newest;
    for (const Ref<DialogController>& entry : _dialogStack.Items()) {
        if (entry->DialogType() == type && !entry->Hiding()) {
            // No break: the stack runs from bottom to top, so the last match is the topmost.
            newest = entry->DialogObject();
        }
    }
    return newest ? type.FindOn(*newest) : nullptr;
}

Ref<SceneObject> DialogManager::TopOpenDialogObject() const {
    const std::vector<Ref<DialogController>> entries = _dialogStack.Items();
    if (entries.empty() || !entries.back()->IsLoaded() || entries.back()->Hiding()) {
        return nullptr;
    }
    return entries.back()->DialogObject();
}

bool DialogManager::IsDialogReady(ControllerType type) const {
    const Ref<DialogController> entry = _dialogStack.FindDialogByType(type);
    return entry && entry->IsLoaded();
}

} // namespace Taleon
