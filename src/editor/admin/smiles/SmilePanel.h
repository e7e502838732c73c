#pragma once

#include "core/util/SmilesDataUtils.h"
#include "ui/Controller.h"

namespace Taleon {
class Dropdown;
class InputField;
class Label;
struct PointerEvent;
} // namespace Taleon

namespace Taleon::Editor {

/// Placed by a template on the object of a text input: gives the input an emoji picker. An object without an input
/// gets none.
class SmilePanel final : public Component {
public:
    void Start() override;
};

/// The emoji picker beside its input: a button that shows when the input is selected, and a panel of emoji groups. A
/// click on an emoji puts its sprite tag into the input at the remembered caret.
class SmilePanelHandler final : public Component {
public:
    static constexpr auto DROPDOWN_BLOCKER = "Blocker";

    static void Describe(Describer<SmilePanelHandler>& d);
    Task<> Init(Ref<InputField> inputField);

    void OnCallButtonClick();
    /// The emoji of the link that was clicked; a click beside the emoji has none.
    void OnContentItemsClick(const QString& linkId);
    void ClosePanel();

    /// The drop-down key of a group: "smiles_" and the name, blanks as "_" and "&" as "and".
    static QString GroupKey(const QString& name);
    int CursorPosition() const { return _cursorPosition; }

private:
    void Update() override;
    void OnCategoryChanged(int index);
    void OnPointer(const PointerEvent& event);

    Ref<IL10nService> _l10n;
    Ref<SceneObject> _panel, _button;
    Ref<Dropdown> _dropCategory;
    Ref<Label> _smilesText;
    Ref<SceneObject> _smilesRect;
    Ref<SmilesDataUtils::Table> _smilesData;
    Ref<InputField> _inputField;
    int _cursorPosition = 0;
};

} // namespace Taleon::Editor
