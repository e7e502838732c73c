#pragma once

#include "editor/characters/ui/common/CharacterEditorDialog.h"

namespace Taleon::Editor {

class ClothesPositionPanel;
class ClothesPresetPanel;
class ClothesTabContainer;

/// Dresses one character of a book: a preset on the left, the character in the middle, one catalogue item per type in
/// the tabs, and its placement. It works on a copy of its own; only Save sends it, and the opener then takes the stored
/// character. The latest drawing that was asked for is the one shown.
class ClothesEditorDialog final : public CharacterEditorDialog {
public:
    static void Describe(Describer<ClothesEditorDialog>& d);
    void Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave, Action<> reloadCallback);
    void RerenderWithPreset(Ref<ClothesPreset> preset, Action<> onRender);

private:
    Task<> Open();
    Task<> LoadPresetPanel(std::vector<Ref<Taleon::Character>> released);
    Task<> RenderCharacterView(Action<> onRender);
    void HandlePresetSelect(Ref<ClothesPreset> preset);
    void HandleItemSelect(ClothesItemType type, Ref<ClothesItem> item, bool byUser);
    void OnSelectTab(ClothesItemType type);
    Task<> OnClothesPositionClick();
    void OnReturnButtonClick();

    Ref<UIService> _uiService;
    Ref<SceneObject> _leftPanel;
    Ref<SceneObject> _mainPanel;
    Ref<SceneObject> _diffChangesContainer;
    Ref<ClothesTabContainer> _tabContainer;

    Ref<ClothesPreset> _currentPreset;
    Ref<ClothesPresetPanel> _presetPanel;
    Ref<ClothesPositionPanel> _positionPanel;
    ClothesItemType _currentItemType = ClothesItemType::BODY;
};

} // namespace Taleon::Editor
