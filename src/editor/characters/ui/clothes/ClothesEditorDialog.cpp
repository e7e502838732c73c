/*
 * Runs the clothes editor around one current preset that the preset panel, the item tabs, the
 * placement panel and the drawing share. Open loads the presets first, then draws, then starts the
 * tabs if a preset is chosen. After that, a choice in the preset panel replaces the current
 * preset, a choice in the tabs changes the items inside it, and both end in RenderCharacterView.
 * The placement panel is created on demand and follows _currentItemType.
 */
#include "editor/characters/ui/clothes/ClothesEditorDialog.h"

#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/characters/ui/clothes/ClothesPresetPanel.h"
#include "editor/characters/ui/clothes/ClothesTabs.h"
#include "editor/characters/ui/common/PositionPanel.h"
#include "editor/characters/ui/common/ViewScale.h"
#include "editor/characters/ui/diff/DiffPanels.h"
#include "platform/scene/Scene.h"

namespace Taleon::Editor {
void ClothesEditorDialog::Describe(Describer<ClothesEditorDialog>& d) {
    using Self = ClothesEditorDialog;
    d.Template("UI/PersonEditor/pfPersonEditorClothes@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_translator, &Self::_uiService, &Self::_viewService,
             &Self::_customViewService, &Self::_characterService);
    d.Bind("CharacterContainer", &Self::_characterContainer);
    d.Bind("LeftPanel", &Self::_leftPanel);
    d.Bind("MainPanel", &Self::_mainPanel);
    d.Bind("DiffChangesContainer", &Self::_diffChangesContainer);
    d.BindController(ClothesTabContainer::PATH, &Self::_tabContainer);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnClick("ClothesPositionButton", &Self::OnClothesPositionClick);
    d.OnClick("ReturnButton", &Self::OnReturnButtonClick);
    d.Created(&Self::Init);
}

void ClothesEditorDialog::Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave,
                               Action<> reloadCallback) {
    // The copy has to be kept before Open starts, because Open reads the book's id from
    // _character.
    KeepCopy(*character, std::move(onSave), std::move(reloadCallback));
    ApplyViewScale(Owner(), {_characterContainer});
    Open().Forget();
}

Task<> ClothesEditorDialog::Open() {
    std::vector<Ref<Taleon::Character>> released = co_await _characterService->GetReleasedByBook(_character->BookId);
    co_await LoadPresetPanel(std::move(released));
    // Can be read only after LoadPresetPanel has been awaited, since that call both creates the
    // panel and fills its groups. It may still be null, which the drawing accepts but the tabs do
    // not.
    _currentPreset = _presetPanel->CurrentPreset();
    KeepShown();
    RenderCharacterView({}).Forget();
    if (!_currentPreset) {
        // The tabs need a current preset; they come with the first one chosen.
        co_return;
    }
    _tabContainer->Init(_character, _currentPreset, Bind(this, &ClothesEditorDialog::OnSelectTab));
    _tabContainer->onSelect.Subscribe(this, &ClothesEditorDialog::HandleItemSelect);
}

Task<> ClothesEditorDialog::LoadPresetPanel(std::vector<Ref<Taleon::Character>> released) {
    Scene::ReleaseUnusedAssets();
    const QStringList names = ReleasedPresetNames(released, &Taleon::Character::Clothes);
    _presetPanel =
        co_await _uiService->CreateAsync<ClothesPresetPanel>(_leftPanel, _character, names, _characterContainer);
    _presetPanel->onSelect.Subscribe(this, &ClothesEditorDialog::HandlePresetSelect);
    _presetPanel->onSave = SaveHandler();
    co_await _presetPanel->LoadPresets();
}

// Changes the preset and redraws, but leaves the tabs as they are; HandlePresetSelect is the path
// that also brings the tabs in line.
void ClothesEditorDialog::RerenderWithPreset(Ref<ClothesPreset> preset, Action<> onRender) {
    _currentPreset = std::move(preset);
    RenderCharacterView(std::move(onRender)).Forget();
}

Task<> ClothesEditorDialog::RenderCharacterView(Action<> onRender) {
    // The lambda holds its own reference to the panel and asks for the active presets when it is
    // run, not when the drawing is requested. It therefore picks up presets changed in between.
    const Ref<ClothesPresetPanel> panel = _presetPanel;
    return RenderView(
        bool(panel), ViewEmotionType::NEUTRAL, [this, panel] { return BuildInfo(_character, panel->ActivePresets()); },
        std::move(onRender));
}

void ClothesEditorDialog::HandlePresetSelect(Ref<ClothesPreset> preset) {
    RerenderWithPreset(preset, {});
    if (!_currentPreset) {
        return;
    }
    // An empty onSelect means that Open found no preset and left the tabs unstarted. The first
    // chosen preset starts them and subscribes here; later ones take the UpdateWithPreset path, so
    // the handler is not added a second time.
    if (_tabContainer->onSelect.IsEmpty()) {
        _tabContainer->Init(_character, _currentPreset, Bind(this, &ClothesEditorDialog::OnSelectTab));
        _tabContainer->onSelect.Subscribe(this, &ClothesEditorDialog::HandleItemSelect);
        return;
    }
    _tabContainer->UpdateWithPreset(_currentPreset);
}

void ClothesEditorDialog::OnSelectTab(ClothesItemType type) {
    // Remembered even while no placement panel is open, so that OnClothesPositionClick starts with
    // the item of the tab last chosen.
    _currentItemType = type;
    if (_positionPanel) {
        _positionPanel->UpdatePositionPanel(_currentPreset ? _currentPreset->FindItem(type) : nullptr);
    }
}

void ClothesEditorDialog::HandleItemSelect(ClothesItemType type, Ref<ClothesItem> item, bool byUser) {
    if (!_currentPreset) {
        return;
    }
    // The grids' own marking of what the preset wears is no choice: it must not move the placement panel elsewhere.
    if (byUser) {
        _currentItemType = type;
    }
    if (item) {
        // The worn item has to be looked up before PutItem stores the new one under the same type.
        // When hat B is chosen over hat A, KeepPlacement receives B and A, the placement panel is
        // given B, and only then does B enter the preset.
        if (const Ref<ClothesItem> old = _currentPreset->FindItem(type)) {
            KeepPlacement(*item, *old);
        }
        // With PANTS as the current type, a HAT change that did not come from the user alters the
        // preset and the drawing, while the placement panel stays on the pants.
        if (_positionPanel && type == _currentItemType) {
            _positionPanel->UpdatePositionPanel(item);
        }
        _currentPreset->PutItem(type, item);
    } else {
        // A null item means that the type is taken off, so a placement panel showing this type is
        // left without an item.
        _currentPreset->RemoveItem(type);
        if (_positionPanel && type == _currentItemType) {
            _positionPanel->UpdatePositionPanel(nullptr);
        }
    }
    RenderCharacterView({}).Forget();
}

Task<> ClothesEditorDialog::OnClothesPositionClick() {
    if (_positionPanel) {
        co_return;
    }
    // May be null, when no preset is chosen or nothing of the type is worn; the panel is opened
    // all the same. Its callback redraws the character after a change of placement.
    const Ref<ClothesItem> item = _currentPreset ? _currentPreset->FindItem(_currentItemType) : nullptr;
    _positionPanel = co_await _uiService->CreateAsync<ClothesPositionPanel>(
        _mainPanel, Ref<CharactersTabItem>(item), Bind(this, [this] { RenderCharacterView({}).Forget(); }));
}

void ClothesEditorDialog::OnReturnButtonClick() {
    _uiService
        ->Create(UiModel::Create<ClothesDiffChangesPanel>(
                     _character, _onSave, Action<>(Bind(this, &ClothesEditorDialog::OnRollbackCharacter)))
                     .Container(_diffChangesContainer))
        .Done();
}

} // namespace Taleon::Editor
