#pragma once

#include "editor/panels/ui/instructions/BaseBacgroundInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class CallPhoneInstruction;
class EditorCharacterService;
class IScriptInstruction;

/// Edits a "*callphone" row: who calls whom over which background, and whether the call comes in. Once the book's
/// characters arrive the row is written back with names of the book: "hero" becomes the hero's name, and a right
/// "hero" (the command's default) the first character besides the hero. Any other name the book lacks, of a character
/// renamed or gone, stays as written, so that showing the row does not give the call to somebody else.
class CallPhoneInstructionPanel final : public BaseBacgroundInstructionPanel {
public:
    static void Describe(Describer<CallPhoneInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnLeftActorSelected(int index, const QString& key);
    void OnRightActorSelected(int index, const QString& key);
    void OnBackgroundChange(const ContentViewModel& item) override;
    void OnIsIncomingChange(bool on);

    /// Whether the character lists are filled and changes reach the row.
    bool Inited() const { return _inited; }

private:
    QString Line() const override;
    void UpdateForm();
    Task<> UpdateCharacters(bool readOnly);
    /// Lists the names; the default "hero" where the list lacks it becomes its first entry, any other name the list
    /// lacks is listed as it is written. An empty list leaves the actor as written.
    static void FillActorList(Dropdown& list, OrderedMap<QString, QString> names, QString& actor, bool readOnly);
    void OnPreviewLoaded(const Ref<SceneObject>& content, AssetType type, const QString& id) override;
    /// The line, once the lists are filled.
    void WriteRow() const;

    Ref<EditorCharacterService> _characterService;
    Ref<Dropdown> _leftActorDropdown;
    Ref<Dropdown> _rightActorDropdown;
    Ref<Toggle> _isIncomingToggle;
    Ref<SceneObject> _changeButton;
    Ref<CallPhoneInstruction> _instruction;
    bool _inited = false;
};

} // namespace Taleon::Editor
