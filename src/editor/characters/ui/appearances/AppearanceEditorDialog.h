#pragma once

#include "editor/characters/ui/common/CharacterEditorDialog.h"

namespace Taleon::Editor {

class AppearancePositionPanel;
class AppearancePresetPanel;
class AppearanceTabContainer;
class EmotionsPanel;

/// The looks of one character: face, hair, face details and make-up, shown with any of thirteen emotions, and the
/// avatar's placement. The twin of the clothes editor: it works on a copy of its own, and only Save sends it.
class AppearanceEditorDialog final : public CharacterEditorDialog {
public:
    static void Describe(Describer<AppearanceEditorDialog>& d);
    void Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave, Action<> reloadCallback);
    Task<> StartAsync();
    void Close() override;
    void RerenderWithPreset(Ref<AppearancePreset> preset, Action<> onRender);

    ViewEmotionType CurrentEmotion() const { return _currentEmotion; }

private:
    void Start() override;
    Task<> LoadPresetPanel(std::vector<Ref<Taleon::Character>> released);
    Task<> RenderCharacterView(Action<> onRender);
    void HandlePresetSelect(Ref<AppearancePreset> preset);
    void HandleItemSelect(AppearanceItemType type, Ref<AppearanceItem> item, bool byUser);
    void OnSelectTab(AppearanceItemType type);
    void OnEmotionChanged(ViewEmotionType emotion);
    Task<> OnAppearancePositionClick();
    void OnReturnButtonClick();
    void OnAvatarButtonClick();
    void BuildTabs();

    Ref<UIService> _uiService;
    Ref<SceneObject> _leftPanel;
    Ref<SceneObject> _emotionsContainer;
    Ref<SceneObject> _diffChangesContainer;
    Ref<SceneObject> _mainPanel;
    Ref<AppearanceTabContainer> _tabContainer;

    Ref<AppearancePreset> _currentPreset;
    Ref<AppearancePresetPanel> _presetPanel;
    Ref<EmotionsPanel> _emotionsPanel;
    Ref<AppearancePositionPanel> _positionPanel;
    ViewEmotionType _currentEmotion = ViewEmotionType::NEUTRAL;
    AppearanceItemType _currentItemType = AppearanceItemType::BODY;
    bool _started = false;
    bool _tabsBuilt = false;
};

} // namespace Taleon::Editor
