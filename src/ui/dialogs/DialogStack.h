#pragma once

#include "ui/binding/ControllerType.h"

namespace Taleon {

class DialogController;

/// The open and loading dialogs, from the bottom to the top.
class DialogStack {
public:
    static constexpr int BASE_CANVAS_ORDER = 2;

    void Add(const Ref<DialogController>& entry) { _dialogStack.push_back(entry); }
    void Remove(const Ref<DialogController>& entry);
    bool Contains(const Ref<DialogController>& entry) const;
    /// The lowest match, or null.
    Ref<DialogController> FindDialogByType(ControllerType type) const;
    Ref<DialogController> FindDialogForObject(const Ref<SceneObject>& object) const;
    bool IsDialogTop(ControllerType type) const;
    bool IsAllLoaded() const;
    bool IsEmpty() const { return _dialogStack.empty(); }
    std::vector<Ref<DialogController>> Items() const { return _dialogStack; }

    /// Puts each fog directly beneath its dialog and above every lower one.
    void SortDialogs() const;

private:
    std::vector<Ref<DialogController>> _dialogStack;
};

} // namespace Taleon
