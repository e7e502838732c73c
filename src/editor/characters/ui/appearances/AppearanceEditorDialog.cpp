/*
 * Runs the dialog that edits one character's looks and turns each choice into a new render of the
 * character. Init stores the character and the save callback, then Start launches StartAsync,
 * which brings up the preset panel, the first render, the tabs and the emotion buttons in that
 * order. Choosing a preset, an item or an emotion updates _currentPreset, _currentItemType or
 * _currentEmotion, which the handlers share. Item choices are written straight into the current
 * preset, and RenderCharacterView then draws from the panel's active presets.
 */
#include "editor/characters/ui/appearances/AppearanceEditorDialog.h"

#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/characters/ui/appearances/AppearancePresetPanel.h"
#include "editor/characters/ui/appearances/AppearanceTabs.h"
#include "editor/characters/ui/appearances/EditorAvatarAlign.h"
#include "editor/characters/ui/common/PositionPanel.h"
#include "editor/characters/ui/common/ViewScale.h"
#include "editor/characters/ui/diff/DiffPanels.h"
#include "platform/scene/Scene.h"

namespace Taleon::Editor {
void AppearanceEditorDialog::Describe(Describer<AppearanceEditorDialog>& d) {
    using Self = AppearanceEditorDialog;
    d.Template("UI/PersonEditor/pfPersonEditorLook@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_translator, &Self::_characterService, &Self::_uiService,
             &Self::_viewService, &Self::_customViewService);
    d.Bind("CharacterContainer", &Self::_characterContainer);
    d.Bind("LeftPanel", &Self::_leftPanel);
    d.Bind("EmotionsContainer", &Self::_emotionsContainer);
    d.Bind("DiffChangesContainer", &Self::_diffChangesContainer);
    d.Bind("MainPanel", &Self::_mainPanel);
    d.BindController(AppearanceTabContainer::PATH, &Self::_tabContainer);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnClick("AppearancePositionButton", &Self::OnAppearancePositionClick);
    d.OnClick("ReturnButton", &Self::OnReturnButtonClick);
    d.OnClick("AvatarButton", &Self::OnAvatarButtonClick);
    d.Created(&Self::Init);
}

void AppearanceEditorDialog::Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave,
                                  Action<> reloadCallback) {
    KeepCopy(*character, std::move(onSave), std::move(reloadCallback));
    ApplyViewScale(Owner(), {_characterContainer});
}

void AppearanceEditorDialog::Start() {
    // The flag is set before the coroutine starts, so a second Start finds it true and cannot
    // build another set of panels, even while the first load is still waiting.
    if (!std::exchange(_started, true)) {
        StartAsync().Forget();
    }
}

// The preset panel has to come first: the current preset is read from it, and both the render and
// the tabs depend on that preset.
Task<> AppearanceEditorDialog::StartAsync() {
    std::vector<Ref<Taleon::Character>> released = co_await _characterService->GetReleasedByBook(_character->BookId);
    co_await LoadPresetPanel(std::move(released));
    _currentPreset = _presetPanel->CurrentPreset();
    KeepShown();
    RenderCharacterView({}).Forget();
    BuildTabs();
    _emotionsPanel = co_await _uiService->CreateAsync<EmotionsPanel>(_emotionsContainer);
    _emotionsPanel->OnEmotionChanged.Subscribe(this, &AppearanceEditorDialog::OnEmotionChanged);
}

void AppearanceEditorDialog::BuildTabs() {
    // The tabs need a current preset; without one they come with the first one chosen.
    if (_tabsBuilt || !_currentPreset) {
        return;
    }
    // BuildTabs can be reached from StartAsync and from HandlePresetSelect, whichever has a preset
    // first; the flag makes the later call return early, so onSelect is subscribed once.
    _tabsBuilt = true;
    _tabContainer->Init(_character, _currentPreset, Bind(this, &AppearanceEditorDialog::OnSelectTab));
    _tabContainer->onSelect.Subscribe(this, &AppearanceEditorDialog::HandleItemSelect);
}

Task<> AppearanceEditorDialog::LoadPresetPanel(std::vector<Ref<Taleon::Character>> released) {
    const QStringList names = ReleasedPresetNames(released, &Taleon::Character::Appearances);
    Scene::ReleaseUnusedAssets();
    _presetPanel =
        co_await _uiService->CreateAsync<AppearancePresetPanel>(_leftPanel, _character, names, _characterContainer);
    // Subscribed before LoadPresets, so a selection raised while the groups load already reaches
    // HandlePresetSelect.
    _presetPanel->onSelect.Subscribe(this, &AppearanceEditorDialog::HandlePresetSelect);
    _presetPanel->onSave = SaveHandler();
    co_await _presetPanel->LoadPresets();
}

// Changes the preset and the picture but leaves the tabs alone; HandlePresetSelect updates those
// itself afterwards.
void AppearanceEditorDialog::RerenderWithPreset(Ref<AppearancePreset> preset, Action<> onRender) {
    _currentPreset = std::move(preset);
    RenderCharacterView(std::move(onRender)).Forget();
}

Task<> AppearanceEditorDialog::RenderCharacterView(Action<> onRender) {
    // The lambda holds its own reference to the panel, so the panel stays alive until the render
    // is built. The lambda dereferences it without a check, which is why bool(panel) is passed
    // along. It also reads _currentEmotion when it runs, while the second argument is read at the
    // call.
    const Ref<AppearancePresetPanel> panel = _presetPanel;
    return RenderView(
        bool(panel), _currentEmotion,
        [this, panel] { return BuildInfo(_character, panel->ActivePresets(), _currentEmotion); }, std::move(onRender));
}

void AppearanceEditorDialog::HandlePresetSelect(Ref<AppearancePreset> preset) {
    RerenderWithPreset(preset, {});
    if (!_currentPreset) {
        return;
    }
    // The first preset builds the tabs, and their Init already receives it, so UpdateWithPreset is
    // needed only for later presets. A null preset is still rendered but leaves the tabs as they
    // were.
    if (!_tabsBuilt) {
        BuildTabs();
        return;
    }
    _tabContainer->UpdateWithPreset(_currentPreset);
}

void AppearanceEditorDialog::OnSelectTab(AppearanceItemType type) {
    _currentItemType = type;
    if (_positionPanel) {
        _positionPanel->UpdatePositionPanel(_currentPreset ? _currentPreset->FindItem(type) : nullptr);
    }
}

// A given item replaces the one of its type, null removes the item of an optional type, and null
// for a required type leaves the preset unchanged. All three end in a new render.
void AppearanceEditorDialog::HandleItemSelect(AppearanceItemType type, Ref<AppearanceItem> item, bool byUser) {
    if (!_currentPreset) {
        return;
    }
    // Only a user's choice moves the current type. With HAIR current, a MAKEUP selection with
    // byUser false still changes the preset, but the position panel stays on the hair.
    if (byUser) {
        _currentItemType = type;
    }
    if (item) {
        // The old item must be looked up before PutItem; afterwards FindItem would return the new
        // one and its placement would be lost.
        if (const Ref<AppearanceItem> old = _currentPreset->FindItem(type)) {
            KeepPlacement(*item, *old);
        }
        if (_positionPanel && type == _currentItemType) {
            _positionPanel->UpdatePositionPanel(item);
        }
        _currentPreset->PutItem(type, item);
    } else if (AppearanceItemTypeExtensions::IsOptional(type)) {
        _currentPreset->RemoveItem(type);
        if (_positionPanel && type == _currentItemType) {
            _positionPanel->UpdatePositionPanel(nullptr);
        }
    }
    RenderCharacterView({}).Forget();
}

void AppearanceEditorDialog::OnEmotionChanged(ViewEmotionType emotion) {
    _currentEmotion = emotion;
    // The preset panel keeps its own copy of the emotion because OnPngClick reads it there for the
    // export dialog.
    _presetPanel->CurrentEmotion = emotion;
    RenderCharacterView({}).Forget();
}

Task<> AppearanceEditorDialog::OnAppearancePositionClick() {
    // An existing panel is reused: OnSelectTab and HandleItemSelect keep it on the right item, so
    // another click has nothing to do.
    if (_positionPanel) {
        co_return;
    }
    const Ref<AppearanceItem> item = _currentPreset ? _currentPreset->FindItem(_currentItemType) : nullptr;
    _positionPanel = co_await _uiService->CreateAsync<AppearancePositionPanel>(
        _mainPanel, Ref<CharactersTabItem>(item), Bind(this, [this] { RenderCharacterView({}).Forget(); }));
}

void AppearanceEditorDialog::OnReturnButtonClick() {
    _uiService
        ->Create(UiModel::Create<AppearanceDiffChangesPanel>(
                     _character, _onSave, Action<>(Bind(this, &AppearanceEditorDialog::OnRollbackCharacter)))
                     .Container(_diffChangesContainer))
        .Done();
}

void AppearanceEditorDialog::OnAvatarButtonClick() {
    _uiService
        ->Create(UiModel::Create<EditorAvatarAlign>(_character, EditorAvatarAlign::SaveHandler(SaveHandler()))
                     .Container(_diffChangesContainer))
        .Done();
}

void AppearanceEditorDialog::Close() {
    Scene::ReleaseUnusedAssets();
    CharacterEditorDialog::Close();
}

} // namespace Taleon::Editor
