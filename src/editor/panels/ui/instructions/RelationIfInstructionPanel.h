#pragma once

#include "editor/panels/ui/instructions/RowPanel.h"
#include "editor/script/model/IPanelHost.h"

#include <QHash>

namespace Taleon {
class Dropdown;
struct Character;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCharacterService;
class IScriptInstruction;
class RelationIfInstruction;

/// Edits a "*relationIf" row: one character of the book, or a pair, and the branch shown. The hero is never offered.
class RelationIfInstructionPanel final : public RowPanel {
public:
    static void Describe(Describer<RelationIfInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnCharacter1Selected(int index, const QString& key);
    void OnCharacter2Selected(int index, const QString& key);
    void OnBranchSelected(int index, const QString& key);
    void OnSecondActorChange(bool hasSecondActor);

    /// Whether the book's characters have been put into the lists.
    bool CharactersShown() const { return _charactersShown; }

private:
    void UpdateForm();
    void UpdateSecondActorUI();
    void UpdateBranchDropdown(bool readOnly);
    Task<> UpdateCharacters(bool readOnly);
    Ref<Character> CharacterOf(const QString& name) const;
    void InvokeCallback() const;

    Ref<EditorCharacterService> _characterService;
    Ref<IL10nService> _l10service;
    Ref<Dropdown> _characterDropdown1;
    Ref<Dropdown> _characterDropdown2;
    Ref<Dropdown> _branchDropdown;
    Ref<Toggle> _secondActorToggle;
    Ref<SceneObject> _actorText2;
    Ref<RelationIfInstruction> _instruction;
    QHash<QString, Ref<Character>> _characters;
    Ref<Character> _character1;
    Ref<Character> _character2;
    bool _inited = false;
    bool _charactersShown = false;
};

} // namespace Taleon::Editor
