/*
 * Keeps the dialog entries in a vector whose order is their stacking: the back is the topmost,
 * searches run from the front, and SortDialogs turns positions into canvas orders.
 */
#include "ui/dialogs/DialogStack.h"

#include "ui/dialogs/DialogController.h"

namespace Taleon {

void DialogStack::Remove(const Ref<DialogController>& entry) {
    std::erase(_dialogStack, entry);
}

bool DialogStack::Contains(const Ref<DialogController>& entry) const {
    return std::find(_dialogStack.begin(), _dialogStack.end(), entry) != _dialogStack.end();
}

Ref<DialogController> DialogStack::FindDialogByType(ControllerType type) const {
    const auto found = std::ranges::find(_dialogStack, type, &DialogController::DialogType);
    return found == _dialogStack.end() ? nullptr : *found;
}

Ref<DialogController> DialogStack::FindDialogForObject(const Ref<SceneObject>& object) const {
    const auto found =
        std::ranges::find_if(_dialogStack, [&](const auto& entry) { return entry->IsDialogObject(object); });
    return found == _dialogStack.end() ? nullptr : *found;
}

bool DialogStack::IsDialogTop(ControllerType type) const {
    return !IsEmpty() && _dialogStack.back()->DialogType() == type;
}

// True for an empty stack, so DialogManager::Update also drops leftover marks when no dialog
// exists.
bool DialogStack::IsAllLoaded() const {
    return std::ranges::all_of(_dialogStack, &DialogController::IsLoaded);
}

void DialogStack::SortDialogs() const {
    // The lowest entry gets fog 2 and dialog 3, the next one fog 4 and dialog 5.
    for (int order = BASE_CANVAS_ORDER; const Ref<DialogController>& entry : _dialogStack) {
        entry->SetOrder(order + 1, order);
        order += 2;
    }
}

} // namespace Taleon
