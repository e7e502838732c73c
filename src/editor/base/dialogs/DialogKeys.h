#pragma once

#include "editor/base/dialogs/ListNavigation.h"
#include "editor/base/dialogs/RingInSight.h"
#include "platform/scene/Component.h"
#include "ui/binding/ControllerType.h"

namespace Taleon {
class DialogManager;
class InputField;
struct PointerEvent;
} // namespace Taleon

namespace Taleon::Editor {

/// Escape folds an open drop-down list of the topmost dialog, or of the screen without one, and does nothing else. Else
/// it closes the topmost dialog as its close button would, or answers a question by its way out (No) where it has no
/// close button, once it has opened and while that button can be pressed; a notice that waits stays. Without a
/// dialog, it closes the newest list that the screen opened in its own container. One lives beside the editor's
/// application for its whole run.
/// A question (a dialog whose view names a `defaultName`) opens with the keyboard's focus on that button, drawn as a
/// ring; Tab and Shift+Tab move it through the answers, and Return presses the one that has it. Elsewhere Tab and
/// Shift+Tab move the keyboard through the topmost dialog's one-line fields in their order; a wrapping field keeps
/// Tab, and a dialog named to `LeaveTabTo` has its own.
/// A form (a dialog whose view names a `submitName`) opens with the keyboard on its first field or list, and goes on
/// from its fields to what its view names in `keyControls`: controls, each drawn with a ring while it has the keyboard,
/// and fields, which then take that place in the order. Return, or Ctrl+Return in a wrapping field, presses the submit
/// button where it can be pressed (unless the view says `returnSends: false`), or the ringed button; Space presses the
/// ringed button, ticks the ringed box, or opens and folds the ringed drop-down list, where Up and Down choose and
/// Return takes the choice. In a list, the arrows and the page keys move the ring as on a screen (`ListNavigation`),
/// End and Home reaching the real last and first rows of a list that makes only the rows near its view.
/// A dialog of lists and buttons that names its `keyControls` and no `submitName` is walked
/// as a form is, Return and Space pressing its ringed button; a ringed control out of its list's view is scrolled
/// into it.
class DialogKeys final : public Component {
public:
    /// The close button, or else the way out, that Escape would press on this dialog, or null.
    static Ref<SceneObject> CloseButtonOf(const Ref<SceneObject>& dialog);
    /// Scrolls the lists that hold the control, if any do, until the whole control is in their views.
    static void ScrollIntoView(const Ref<SceneObject>& control);
    /// A dialog that moves the keyboard through its fields itself: Tab is left to it.
    void LeaveTabTo(ControllerType dialog) { _ownTab.push_back(dialog); }

private:
    void Awake() override;
    void Update() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    void Answer() const;
    static void MoveAnswerFocus(const Ref<SceneObject>& dialog, bool forward);
    static void CloseTopmost();
    /// Folds the first open drop-down list below the object; false when none is open.
    static bool CloseOpenList(const Ref<SceneObject>& below);
    void MoveFocus(bool forward) const;
    /// Return in a form: `withControl` for Ctrl+Return.
    void Submit(bool withControl) const;
    /// Space, Up or Down on the ringed control of a form.
    void UseControl(int key) const;
    /// An arrow or a page key on a ringed control of a list.
    void MoveInList(int key);
    /// Rings the far row that End or Home asked for once it is made.
    void TakeFarRow(const Ref<SceneObject>& dialog);
    static void MoveFormStop(const Ref<SceneObject>& dialog, bool forward);
    /// A form that comes on top for the first time opens with the keyboard on its first place, once it has one.
    void StartForm(const Ref<SceneObject>& form);
    /// Puts the keyboard on the form's first field or list; false when it has none yet.
    static bool TakeFirstPlace(const Ref<SceneObject>& form);
    void GiveUpStart();
    void OnPointer(const PointerEvent& event);
    static void DropRingForField(const Ref<SceneObject>& form);
    /// A ringed control that goes (a row rebuilt by its own button, a button that hides itself) leaves the ring at its
    /// place in the form's order, on what took that place.
    void KeepRingInPlace(const Ref<SceneObject>& form);
    /// As a dialog comes on top: the one that it covers keeps the field that had the keys; one that is uncovered
    /// gives them back to that field, unless something of its own has them.
    void HandOverKeys(const Ref<SceneObject>& top, const Ref<SceneObject>& before);

    std::vector<ControllerType> _ownTab;
    std::vector<WeakRef<SceneObject>> _startedForms;
    /// The topmost form, while it has had no place to start at.
    WeakRef<SceneObject> _unstartedForm;
    /// The topmost dialog at the latest frame.
    WeakRef<SceneObject> _armed;
    /// The field that had the keys in each dialog that another now covers, to have them again when it is on top.
    std::vector<std::pair<WeakRef<SceneObject>, WeakRef<InputField>>> _coveredFields;
    /// The field of the topmost dialog that had the keys in the latest frame.
    WeakRef<InputField> _topField;
    /// The ringed control of the topmost walked dialog at the latest frame, and its place among the dialog's stops.
    WeakRef<SceneObject> _ringed;
    std::ptrdiff_t _ringedPlace = -1;
    /// The ring was put back at its place and follows it while the rows there are still being made.
    bool _followingPlace = false;
    /// End or Home in a list of the topmost dialog that makes only the rows near its view.
    ListNavigation::FarRow _farRow;
    RingInSight _sight;
};

} // namespace Taleon::Editor
