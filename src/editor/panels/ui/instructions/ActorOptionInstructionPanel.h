#pragma once

#include "editor/panels/ui/instructions/OptionInstructionPanel.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

class ActorOptionInstruction;
class IScriptInstruction;

/// Edits an "*actorOption" row: an appearance of one of the book's layered characters besides the hero, and the
/// ad flag.
class ActorOptionInstructionPanel final : public OptionInstructionPanel {
public:
    static constexpr Controls CONTROLS{.Ad = true};

    static void Describe(Describer<ActorOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<ChapterEditorScreen> screen,
              EditorRightPanel::WriteLine callback);

    void OnCharacterSelected(int index, const QString& key);
    void OnChangeClick();
    void OnContentChange(const ContentViewModel& item);

    /// Whether the book's characters have been put into the list.
    bool CharactersShown() const { return _charactersShown; }

private:
    Task<> UpdateCharacters(bool readOnly);
    Task<> UpdatePreview();

    Ref<Dropdown> _characterDropdown;
    Ref<SceneObject> _previewContainer;
    Ref<ActorOptionInstruction> _instruction;
    OrderedMap<QString, Ref<Character>> _characters;
    Ref<Character> _character;
    bool _charactersShown = false;
};

} // namespace Taleon::Editor
