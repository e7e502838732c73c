#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "engine/characters/model/Character.h"
#include "ui/Controller.h"

#include <algorithm>

namespace Taleon {
class CharacterViewService;
class CustomCharacterViewService;
} // namespace Taleon

namespace Taleon::Editor {

class EditorCharacterService;

/// What the clothes and appearance editors share: a working copy of the character, its saving one save at a time, its
/// drawing, and closing, with or without going back to the stored character; the close button asks first while the
/// copy differs from what was last saved.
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
    /// The working copy as it stands becomes the one that closing compares with: once it is loaded, and once saved.
    void KeepShown();
    /// The names of the character's presets of one kind as released among `released`; none if it never was.
    template <class Presets>
    QStringList ReleasedPresetNames(const std::vector<Ref<Taleon::Character>>& released,
                                    Presets Taleon::Character::* presets) const {
        QStringList names;
        const auto match = std::ranges::find_if(
            released, [this](const Ref<Taleon::Character>& it) { return it->CharacterId == _character->CharacterId; });
        if (match != released.end()) {
            for (const auto& preset : (**match).*presets) {
                names << preset->Name;
            }
        }
        return names;
    }
    /// Draws the character into its frame: its custom look, or the presets that `info` gives. Only the latest drawing
    /// asked for is shown; nothing is drawn while the editor closes or before it is `ready`.
    Task<> RenderView(bool ready, ViewEmotionType emotion, std::function<BuildInfo()> info, Action<> onRender);
    /// An item worn in place of another of its type keeps that one's placement.
    static void KeepPlacement(CharactersTabItem& item, const CharactersTabItem& old);

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<EditorCharacterService> _characterService;
    Ref<CharacterViewService> _viewService;
    Ref<CustomCharacterViewService> _customViewService;
    Ref<SceneObject> _characterContainer;
    Ref<Taleon::Character> _character;
    Action<Ref<Taleon::Character>> _onSave;
    Action<> _reloadCallback;
    bool _closing = false;

private:
    Task<bool> Save(Task<bool> previous);

    Task<bool> _pendingSave = Task<bool>::FromResult(true);
    ShownForm _shown;
    int _latestRender = 0;
};

} // namespace Taleon::Editor
