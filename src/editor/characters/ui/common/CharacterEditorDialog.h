#pragma once

#include "engine/characters/model/Character.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

class EditorCharacterService;

/// What the clothes and appearance editors share: a working copy of the character, its saving one save at a time, and
/// closing, with or without going back to the stored character.
class CharacterEditorDialog : public Component {
public:
    virtual void Close();

    const Ref<Taleon::Character>& WorkingCopy() const { return _character; }

protected:
    /// Keeps a copy of the character that owns its items and placement, so that what is abandoned never reaches the
    /// opener's record.
    void KeepCopy(const Taleon::Character& character, Action<Ref<Taleon::Character>> onSave, Action<> reloadCallback);
    /// The save that the preset panel and the avatar frame start; it does nothing once the editor is gone.
    std::function<Task<bool>()> SaveHandler();
    Task<bool> HandlePresetSave();
    void OnRollbackCharacter();
    void OnCloseClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<EditorCharacterService> _characterService;
    Ref<Taleon::Character> _character;
    Action<Ref<Taleon::Character>> _onSave;
    Action<> _reloadCallback;
    bool _closing = false;

private:
    Task<bool> Save(Task<bool> previous);

    Task<bool> _pendingSave = Task<bool>::FromResult(true);
};

} // namespace Taleon::Editor
