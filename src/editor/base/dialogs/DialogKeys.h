#pragma once

#include "platform/scene/Component.h"
#include "ui/binding/ControllerType.h"

namespace Taleon {
class DialogManager;
}

namespace Taleon::Editor {

/// Escape folds an open drop-down list of the topmost dialog, or of the screen without one, and does nothing else. Else
/// it closes the topmost dialog as its close button would, once it has opened and while that button can be
/// pressed; a dialog without one (a question that wants an answer, a notice that waits) stays. Without a dialog, it
/// closes the newest list that the screen opened in its own container. One lives beside the editor's application for
/// its whole run. Tab and Shift+Tab move the keyboard through the topmost dialog's one-line fields in their order; a
/// wrapping field keeps Tab, and a dialog named to `LeaveTabTo` has its own.
class DialogKeys final : public Component {
public:
    /// The close button that Escape would press on this dialog, or null.
    static Ref<SceneObject> CloseButtonOf(const Ref<SceneObject>& dialog);
    /// A dialog that moves the keyboard through its fields itself: Tab is left to it.
    void LeaveTabTo(ControllerType dialog) { _ownTab.push_back(dialog); }

private:
    void Awake() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    static void CloseTopmost();
    /// Folds the first open drop-down list below the object; false when none is open.
    static bool CloseOpenList(const Ref<SceneObject>& below);
    void MoveFocus(bool forward) const;

    std::vector<ControllerType> _ownTab;
};

} // namespace Taleon::Editor
