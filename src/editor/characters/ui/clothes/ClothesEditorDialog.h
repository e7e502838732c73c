#pragma once

#include "engine/characters/model/Character.h"
#include "ui/Controller.h"

namespace Taleon {
class CharacterViewService;
class CustomCharacterViewService;
} // namespace Taleon

namespace Taleon::Editor {

class ClothesPositionPanel;
class ClothesPresetPanel;
class ClothesTabContainer;
class EditorCharacterService;

/// Dresses one character of a book: a preset on the left, the character in the middle, one catalogue item per type in
/// the tabs, and its placement. It works on a copy of its own; only Save sends it, and the opener then takes the stored
/// character. The latest drawing that was asked for is the one shown.
class ClothesEditorDialog final : public Component {
public:
    static void Describe(Describer<ClothesEditorDialog>& d);
    void Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave, Action<> reloadCallback);
    void Close();
    void RerenderWithPreset(Ref<ClothesPreset> preset, Action<> onRender);

    const Ref<Taleon::Character>& WorkingCopy() const { return _character; }

private:
    Task<> Open();
    Task<> LoadPresetPanel(std::vector<Ref<Taleon::Character>> released);
    Task<> RenderCharacterView(Action<> onRender);
    void HandlePresetSelect(Ref<ClothesPreset> preset);
    void HandleItemSelect(ClothesItemType type, Ref<ClothesItem> item, bool byUser);
    void OnSelectTab(ClothesItemType type);
    /// The save that the preset panel and the avatar frame start; it does nothing once the editor is gone.
    std::function<Task<bool>()> SaveHandler();
    Task<bool> HandlePresetSave();
    Task<bool> Save(Task<bool> previous);
    Task<> OnClothesPositionClick();
    void OnReturnButtonClick();
    void OnRollbackCharacter();
    void OnCloseClick();

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<CharacterViewService> _viewService;
    Ref<CustomCharacterViewService> _customViewService;
    Ref<EditorCharacterService> _characterService;
    Ref<SceneObject> _characterContainer;
    Ref<SceneObject> _leftPanel;
    Ref<SceneObject> _mainPanel;
    Ref<SceneObject> _diffChangesContainer;
    Ref<ClothesTabContainer> _tabContainer;

    Ref<Taleon::Character> _character;
    Action<Ref<Taleon::Character>> _onSave;
    Action<> _reloadCallback;
    Ref<ClothesPreset> _currentPreset;
    Ref<ClothesPresetPanel> _presetPanel;
    Ref<ClothesPositionPanel> _positionPanel;
    ClothesItemType _currentItemType = ClothesItemType::BODY;
    bool _closing = false;
    int _latestRender = 0;
    Task<bool> _pendingSave = Task<bool>::FromResult(true);
};

} // namespace Taleon::Editor
