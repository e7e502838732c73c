/*
 * Lets a user choose the model of a custom character and look at its variants and emotions. In the
 * chooser, a click on a tile writes the model's id to the dialog's character, sends that to the
 * service and passes the stored result to the opener. In the preview, a selection climbs from the
 * toggle to its group, to the preset panel and to the dialog, which builds the view anew. Views
 * are built asynchronously, so each finished build first checks that its container still exists,
 * and in the preview also that no newer request has overtaken it.
 */
#include "editor/characters/ui/custom/CustomCharacters.h"
#include "editor/characters/png/ExportPngDialog.h"

#include "core/scene/SceneObjectExtensions.h"
#include "editor/base/users/UserService.h"
#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/characters/ui/appearances/AppearanceTabs.h"
#include "editor/characters/ui/common/ViewScale.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

namespace Taleon::Editor {
namespace {

// Applied to the view itself on both axes, so a tile draws it at 0.4 of its own size. The preview
// dialog scales the container instead, by the number in its template.
constexpr float TILE_SCALE = 0.4F;

} // namespace

void CustomCharacterEditorDialog::Describe(Describer<CustomCharacterEditorDialog>& d) {
    using Self = CustomCharacterEditorDialog;
    d.Template("UI/PersonEditor/pfCustomCharacterEditor@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Base<CategoriesPanel>();
    d.Inject(&Self::_descriptorAccess, &Self::_dialogManager, &Self::_characterService, &Self::_userService);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void CustomCharacterEditorDialog::Init(Ref<Taleon::Character> character, Action<Ref<Taleon::Character>> onSave) {
    // OnModelSelect writes the chosen id to this object; the opener hears of the choice through
    // onSave.
    _character = CharacterEditing::WorkingCopy(*character);
    _onSave = std::move(onSave);
    // An id that the catalogue does not know opens the chooser at the top.
    const auto model = _descriptorAccess->GetCustomCharacter(_character->CustomPrefabId);
    _currentPath = model ? model->Category : QString("");
    // Not awaited, so the catalogue can be browsed while the answer is on its way.
    LearnWhetherMaySave().Forget();
}

// The flag starts as false and stays so if the request throws, which leaves the tiles visible but
// without effect.
Task<> CustomCharacterEditorDialog::LearnWhetherMaySave() {
    _maySave = co_await _userService->CanSaveCharacterByCM(_character->BookId);
}

// Skips the fill when _isRefreshed is set and clears the flag either way, so that it holds back
// one Start and not the next.
void CustomCharacterEditorDialog::Start() {
    if (!_isRefreshed) {
        InitSlots();
    }
    _isRefreshed = false;
}

void CustomCharacterEditorDialog::RefreshSlots(bool) {
    ToRefresh();
}

void CustomCharacterEditorDialog::InitSlots() {
    Scene::ReleaseUnusedAssets();
    const auto models = _descriptorAccess->GetCustomCharacters();
    // The categories come from the whole catalogue, while the loop below makes tiles just for the
    // models that belong to the current path.
    InitCategories({models.begin(), models.end()});
    for (const Ref<CustomCharacterMetaDescriptor>& model : models) {
        if (!IsCurrentDescriptor(*model)) {
            continue;
        }
        // Copied out of the model because the click handler runs long after this pass of the loop
        // has ended.
        const QString id = model->Id;
        const auto onClick = Bind(this, [this, id] { OnModelSelect(id).Forget(); });
        _uiService
            ->Create(UiModel::Create<CustomCharacterPreviewPanel>(model, Action<>(onClick)).Container(_itemContainer))
            .Done();
    }
    // An empty path is the top of the folders, from where there is no way back up.
    _backButton->SetActive(!_currentPath.isEmpty());
    TryToRebuildLayout();
}

// The id is taken by value: the coroutine outlives the click that started it, and a reference
// could dangle after the first suspension.
Task<> CustomCharacterEditorDialog::OnModelSelect(QString id) {
    // Until the server says who may save, and for whom it refuses, a click chooses nothing.
    if (!_maySave) {
        co_return;
    }
    // The dialog hides before the request starts, so a failed save leaves it closed and the opener
    // uncalled.
    _dialogManager->Hide(Owner());
    _character->CustomPrefabId = id;
    const CharacterUpdateResult result = co_await _characterService->UpdateCharacter(_character);
    // The opener takes the character as it was stored, with the server's links and time.
    if (result.Succeed && result.Result && _onSave) {
        _onSave(result.Result);
    }
}

void CustomCharacterEditorDialog::OnCloseClick() {
    Scene::ReleaseUnusedAssets();
    _dialogManager->Hide(Owner());
}

void CustomCharacterPreviewPanel::Describe(Describer<CustomCharacterPreviewPanel>& d) {
    using Self = CustomCharacterPreviewPanel;
    d.Template("UI/PersonEditor/pfCustomCharacterPanel@main");
    d.Inject(&Self::_viewService);
    d.Bind("Container", &Self::_container);
    d.Bind("Appearances", &Self::_appearances);
    d.OnClick("", &Self::OnClick);
    d.Created(&Self::Init);
}

Task<> CustomCharacterPreviewPanel::Init(Ref<CustomCharacterMetaDescriptor> metaDescriptor, Action<> callback) {
    // Stored before the first suspension, so a click already works while the picture is still
    // being built.
    _callback = std::move(callback);
    // Variants "base" and "red" give the text "a: base,red". A model without variants leaves the
    // label as the template has it.
    if (!metaDescriptor->Appearances.isEmpty()) {
        _appearances->RenderText("a: " + metaDescriptor->Appearances.join(","));
    }
    const Ref<CharacterView> view =
        co_await _viewService->Build(metaDescriptor, ViewEmotionType::NEUTRAL, QString(), QString(), true);
    // The tile can vanish during the build, for instance when the user changes folder. The new
    // view has no parent yet, so nothing else would destroy it.
    if (!_container) {
        view->Owner()->Destroy();
        co_return;
    }
    view->Owner()->SetLocalScale({TILE_SCALE, TILE_SCALE});
    view->Owner()->SetParent(_container);
}

void CustomCharacterPreviewPanel::OnClick() {
    if (_callback) {
        _callback();
    }
}

void CustomPresetGroupPanel::Describe(Describer<CustomPresetGroupPanel>& d) {
    using Self = CustomPresetGroupPanel;
    d.Template("UI/PersonEditor/pfCustomPresetGroupPanel@main");
    d.Inject(&Self::_uiService);
    d.Bind(&Self::_toggleGroup);
    d.Created(&Self::Init);
}

// Stores the names without making rows; the owner calls InitPresets once it has subscribed to
// onSelect.
void CustomPresetGroupPanel::Init(QStringList presetNames) {
    _presetNames = std::move(presetNames);
}

// The first name starts as the current one: for "base" and "red", "base" is checked. An empty list
// gives an empty current name and no rows.
Task<> CustomPresetGroupPanel::InitPresets() {
    _current = _presetNames.isEmpty() ? QString() : _presetNames.front();
    // Walks a copy, because the loop suspends at each row and the member could change in between.
    for (const QString& name : QStringList(_presetNames)) {
        co_await AddPreset(name, name == _current, true);
    }
}

Task<> CustomPresetGroupPanel::AddPreset(QString preset, bool active, bool silent) {
    const Ref<PresetToggle> row =
        co_await _uiService->CreateAsync<PresetToggle>(Owner(), preset, QString(""), _toggleGroup, Ref<Sprite>());
    row->OnPresetSelected.Subscribe(this, &CustomPresetGroupPanel::OnPresetSelected);
    row->UpdateSelect(active ? PresetToggle::SelectType::SELECT : PresetToggle::SelectType::NONE, silent);
    _panels.push_back(row);
}

void CustomPresetGroupPanel::OnPresetSelected(const QString& presetName) {
    if (presetName.isEmpty()) {
        return;
    }
    // Set before the event, since the panel that handles it repaints by this name and passes it
    // on.
    _current = presetName;
    onSelect();
}

// Clears all rows and then checks the current one. Both steps must be silent: a reported selection
// would run through OnPresetSelected and onSelect back into this method without end.
void CustomPresetGroupPanel::UpdateSelected() {
    for (const Ref<PresetToggle>& row : _panels) {
        row->UpdateSelect(PresetToggle::SelectType::NONE, true);
    }
    if (const Ref<PresetToggle> row = FindCurrentPanel()) {
        row->UpdateSelect(PresetToggle::SelectType::SELECT, true);
    }
}

// Compares with the name that the row holds now and takes the first match; null when no row has
// the current name.
Ref<PresetToggle> CustomPresetGroupPanel::FindCurrentPanel() const {
    const auto row = std::ranges::find_if(_panels, [this](const auto& it) { return it->PresetName() == _current; });
    return row == _panels.end() ? nullptr : *row;
}

void CustomPresetPanel::Describe(Describer<CustomPresetPanel>& d) {
    using Self = CustomPresetPanel;
    d.Template("UI/PersonEditor/pfCustomPresetPanel@main");
    d.Inject(&Self::_uiService, &Self::_dialogManager);
    d.Bind("Content", &Self::_content);
    d.OnClick("PngButton", &Self::OnPngClick);
    d.Created(&Self::Init);
}

void CustomPresetPanel::OnPngClick() {
    // The variant is read at the moment of the click, so the export gets the one then selected.
    _dialogManager.Require()->ShowModal<ExportPngDialog>(_characterContainer, CurrentPreset(), true, _bookId,
                                                         ExportPngDialog::SetUp());
}

void CustomPresetPanel::Init(QStringList appearanceNames, Ref<SceneObject> characterContainer, int bookId) {
    _appearanceNames = std::move(appearanceNames);
    _bookId = bookId;
    _characterContainer = std::move(characterContainer);
}

Task<> CustomPresetPanel::LoadPresets() {
    co_await CreateGroupPanel();
    co_await RebuildLayout();
}

Task<> CustomPresetPanel::CreateGroupPanel() {
    const Ref<CustomPresetGroupPanel> group =
        co_await _uiService->CreateAsync<CustomPresetGroupPanel>(_content, _appearanceNames);
    // The handler lives in the group's own event, so a strong reference here would keep the group
    // alive through itself.
    group->onSelect.Subscribe(
        this, [this, weak = WeakRef<CustomPresetGroupPanel>(group)] { OnGroupPanelSelect(weak.Lock()); });
    _panels.push_back(group);
    // Set before the rows load, so CurrentPreset can already answer while they are being created.
    _currentGroupPanel = group;
    co_await group->InitPresets();
}

QString CustomPresetPanel::CurrentPreset() const {
    return _currentGroupPanel ? _currentGroupPanel->Current() : QString();
}

void CustomPresetPanel::OnGroupPanelSelect(const Ref<CustomPresetGroupPanel>& panel) {
    _currentGroupPanel = panel;
    for (const Ref<CustomPresetGroupPanel>& group : _panels) {
        group->UpdateSelected();
    }
    onSelect(panel->Current());
}

// Keeps the content hidden for two frames before it forces the layout. The waits take the owner's
// destroy token, so they end with the panel.
Task<> CustomPresetPanel::RebuildLayout() {
    _content->SetActive(false);
    co_await EndOfFrame(Owner()->DestroyToken());
    co_await EndOfFrame(Owner()->DestroyToken());
    _content->SetActive(true);
    _content->ForceLayout();
}

void CustomPreviewDialog::Describe(Describer<CustomPreviewDialog>& d) {
    using Self = CustomPreviewDialog;
    d.Template("UI/PersonEditor/pfCustomPreview@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_uiService, &Self::_viewService, &Self::_descriptorAccess);
    d.Bind("CharacterContainer", &Self::_characterContainer);
    d.Bind("EmotionsContainer", &Self::_emotionsContainer);
    d.Bind("LeftPanel", &Self::_leftPanel);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void CustomPreviewDialog::Init(Ref<Taleon::Character> character) {
    _character = CharacterEditing::WorkingCopy(*character);
    ApplyViewScale(Owner(), {_characterContainer});
    // The two tasks run side by side, so an emotion may be chosen before the variants have loaded.
    Open().Forget();
    CreateEmotionsPanel().Forget();
}

Task<> CustomPreviewDialog::Open() {
    co_await LoadPresetPanel();
    // The rows are marked silently while they load, so no selection event arrives for the first
    // variant; it is fetched here and drawn once.
    _current = _presetPanel->CurrentPreset();
    co_await RenderCharacterView();
}

Task<> CustomPreviewDialog::LoadPresetPanel() {
    // Stays empty when the catalogue lacks the model's id: the panel then has no rows and the view
    // is built with an empty variant name.
    QStringList names;
    for (const auto& model : _descriptorAccess->GetCustomCharacters()) {
        if (model->Id == _character->CustomPrefabId) {
            names = model->Appearances;
            break;
        }
    }
    _presetPanel =
        co_await _uiService->CreateAsync<CustomPresetPanel>(_leftPanel, names, _characterContainer, _character->BookId);
    // Subscribed before the rows load, because a row can be clicked as soon as it appears.
    _presetPanel->onSelect.Subscribe(this, &CustomPreviewDialog::HandlePresetSelect);
    co_await _presetPanel->LoadPresets();
}

Task<> CustomPreviewDialog::CreateEmotionsPanel() {
    _emotionsPanel = co_await _uiService->CreateAsync<EmotionsPanel>(_emotionsContainer);
    _emotionsPanel->OnEmotionChanged.Subscribe(this, &CustomPreviewDialog::OnEmotionChanged);
}

// Replaces the variant and keeps the emotion, as OnEmotionChanged does the reverse; the drawing
// uses both.
void CustomPreviewDialog::HandlePresetSelect(const QString& preset) {
    _current = preset;
    RenderCharacterView().Forget();
}

void CustomPreviewDialog::OnEmotionChanged(ViewEmotionType emotionType) {
    _currentEmotion = emotionType;
    RenderCharacterView().Forget();
}

Task<> CustomPreviewDialog::RenderCharacterView() {
    if (_closing) {
        co_return;
    }
    const int request = ++_latestRender;
    const Ref<CharacterView> view = co_await _viewService->Build(_character, _currentEmotion, _current, true);
    // If request 1 finishes after request 2 has begun, 1 differs from the latest number 2 and its
    // view is dropped, so a slow build cannot cover a newer choice.
    if (request != _latestRender || !_characterContainer) {
        view->Owner()->Destroy();
        co_return;
    }
    // Cleared just now and not before the build, so the former figure stays in sight until the new
    // one is ready.
    SceneObjectExtension::RemoveChildren(_characterContainer);
    view->Owner()->SetParent(_characterContainer);
}

void CustomPreviewDialog::OnCloseClick() {
    // Set before hiding, so a late selection or a still loading panel starts no further build.
    _closing = true;
    _dialogManager->Hide(Owner());
}

} // namespace Taleon::Editor
