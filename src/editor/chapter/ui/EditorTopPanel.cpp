/*
 * Turns toolbar clicks into script commands, play-test requests and switches of the editor's
 * panels. Init wires the bar to its screen and to the callback that receives commands, then brings
 * icons and panels in line with the stored switches. A command goes straight to InsertCommand, or
 * first through a picker dialog whose result is bound to it. The code page loses the keyboard
 * while a picker is open and gets it back through ListenInput. Lookups that take time run as
 * coroutines which the click handlers start and leave.
 */
#include "editor/chapter/ui/EditorTopPanel.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/StringExtensions.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/ui/ToolHint.h"
#include "editor/base/users/UserService.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/chapter/ui/EditorCodePanelScaler.h"
#include "editor/characters/service/EditorCharacterService.h"
#include "editor/panels/ui/content/SelectBackgroundDialog.h"
#include "editor/panels/ui/content/SelectContentDialog.h"
#include "editor/panels/ui/content/SelectMusicDialog.h"
#include "editor/script/service/ContentPreviewService.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/translation/check/EpisodeCheckingService.h"
#include "engine/characters/model/Character.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Graphics.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Sprite.h"
#include "platform/storage/StoredSettings.h"
#include "resources/ResourceService.h"
#include "resources/audio/AudioManager.h"
#include "resources/catalogue/AssetType.h"
#include "ui/dialogs/DialogManager.h"

#include <algorithm>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("EditorTopPanel");

/// A stored switch: on while its key is missing or holds anything but 0.
bool StoredSwitch(const QString& key) {
    return !StoredSettings::HasKey(key) || StoredSettings::GetInt(key) != 0;
}

} // namespace

// One event is shared by all toolbars, created on first use. Subscribers therefore need no toolbar
// instance, and their subscriptions outlive any single one.
Event<bool>& EditorTopPanel::OnEnableRightPanel() {
    static Event<bool> event;
    return event;
}

Event<bool>& EditorTopPanel::OnEnableNavigatePanel() {
    return NavigationSwitch::OnChange();
}

// The strings are object names in the template, so renaming an object there means changing its
// line here too. Save, Play, Xliff and the switches are both bound to a field and given a click
// handler, as their state or icon changes later.
void EditorTopPanel::Describe(Describer<EditorTopPanel>& d) {
    d.Template(QString(EDITOR_TOP) + "@main");
    d.Inject(&EditorTopPanel::_audioManager, &EditorTopPanel::_userService, &EditorTopPanel::_dialogManager,
             &EditorTopPanel::_translator, &EditorTopPanel::_episodeCheckingService);
    d.Inject(&EditorTopPanel::_previewService, &EditorTopPanel::_characterService, &EditorTopPanel::_resourceService);
    d.Bind("ContentContainer", &EditorTopPanel::_optionContainer);
    d.Bind("DropdownOptions", &EditorTopPanel::_dropdownOptions);
    d.Bind("Save", &EditorTopPanel::_saveButton);
    d.Bind("Play", &EditorTopPanel::_playButton);
    d.Bind("VoiceOff", &EditorTopPanel::_voiceButton);
    d.Bind("RightPanelOff", &EditorTopPanel::_rightPanelButton);
    d.Bind("NavigatePanelOff", &EditorTopPanel::_navigatePanelButton);
    d.Bind("Xliff", &EditorTopPanel::_xliffButton);
    d.Bind("Line1", &EditorTopPanel::_line1);
    d.Bind("Line3", &EditorTopPanel::_line3);
    d.Bind("Line4", &EditorTopPanel::_line4);
    d.Bind("Line5", &EditorTopPanel::_line5);
    d.Bind("Line6", &EditorTopPanel::_line6);
    d.Bind("ScaleSliderPanel", &EditorTopPanel::_scaleSliderObject);
    d.Bind("ArrowScale", &EditorTopPanel::_arrowScale);
    d.Bind("TranslateLog", &EditorTopPanel::_translateLogTool);
    d.OnClick("Save", &EditorTopPanel::OnSaveButtonClick);
    d.OnClick("Play", &EditorTopPanel::OnPlayButtonClick);
    d.OnClick("PlayLine", &EditorTopPanel::OnPlayLineButtonClick);
    d.OnClick("Statistic", &EditorTopPanel::OnStatisticButtonClick);
    d.OnClick("BugCheck", &EditorTopPanel::OnValidateButtonClick);
    d.OnClick("Characters", &EditorTopPanel::OnCharacterButtonClick);
    d.OnClick("Variable", &EditorTopPanel::OnVariableButtonClick);
    d.OnClick("Xliff", &EditorTopPanel::OnXliffClick);
    d.OnClick("Fdx", &EditorTopPanel::OnFdxClick);
    d.OnClick("Import", &EditorTopPanel::OnImportClick);
    d.OnClick("TestVariables", &EditorTopPanel::OnTestVariablesButtonClick);
    d.OnClick("Phrases", &EditorTopPanel::OnPhraseSizeButtonClick);
    d.OnClick("Bundles", &EditorTopPanel::OnGetBundlesButtonClick);
    d.OnClick("VoiceOff", &EditorTopPanel::OnVoiceOffClick);
    d.OnClick("RightPanelOff", &EditorTopPanel::OnRightPanelOffClick);
    d.OnClick("NavigatePanelOff", &EditorTopPanel::OnNavigatePanelOffClick);
    d.OnClick("DropdownOptions", &EditorTopPanel::OnDropdownOptionsClick);
    d.OnClick("AnswerText", &EditorTopPanel::OnAnswerText);
    d.OnClick("Choice", &EditorTopPanel::OnChoice);
    d.OnClick("Background", &EditorTopPanel::OnBackgroundClick);
    d.OnClick("Item", &EditorTopPanel::OnItem);
    d.OnClick("Music", &EditorTopPanel::OnMusicClick);
    d.OnClick("Ambient", &EditorTopPanel::OnAmbientClick);
    d.OnClick("Sound", &EditorTopPanel::OnSoundClick);
    d.OnClick("AnswerItem", &EditorTopPanel::OnAnswerItem);
    d.OnClick("AnswerBack", &EditorTopPanel::OnAnwserBack);
    d.OnClick("AnswerHair", &EditorTopPanel::OnAnswerHair);
    d.OnClick("AnswerClothes", &EditorTopPanel::OnAnswerClothes);
    d.OnClick("AnswerHero", &EditorTopPanel::OnAnswerHero);
    d.OnClick("AnswerActor", &EditorTopPanel::OnAnswerActor);
    d.OnClick("AnswerCharacter", &EditorTopPanel::OnAnswerCharacter);
    d.OnClick("AnswerAccessories", &EditorTopPanel::OnAnswerAccessories);
    d.OnClick("Scale", &EditorTopPanel::OnScaleButtonClick);
    d.OnClick("Search", &EditorTopPanel::OnSearchButtonClick);
    d.OnClick("SpellCheck", &EditorTopPanel::OnSpellcheckButtonClick);
    d.OnClick("TranslateLog", &EditorTopPanel::OnTranslateLogClick);
    d.Created(&EditorTopPanel::Init);
}

// Runs on creation, before any handler can use the screen, the callback or the book id. The screen
// is stored first because the editability check and the translation check below both read it.
void EditorTopPanel::Init(Ref<ChapterEditorScreen> screen, Action<QString> insertCommand, int bookId) {
    _screen = std::move(screen);
    _insertCommand = std::move(insertCommand);
    _bookId = bookId;

    const bool editable = !_screen->ScriptManager()->Readonly();
    // Import writes the imported text into the page, so it goes with the other editing buttons.
    for (const char* name : {"Save", "Background", "Music", "DropdownOptions", "Ambient", "Sound", "Item", "Line1",
                             "Line3", "Line4", "Line5", "Import"}) {
        // A name that the template lacks is skipped, so the list may hold more names than a given
        // toolbar has.
        if (const Ref<SceneObject> child = Owner()->FindDescendant(name)) {
            child->SetActive(editable);
        }
    }
    // The sixth separator follows the Xliff button, so a user without the admin role sees no stray
    // line where the button would be.
    const bool isAdmin = _userService->Current().Role == UserRole::ADMIN;
    _xliffButton->SetActive(isAdmin);
    _line6->SetActive(isAdmin);

    // Sound is set to follow music here, because one button governs both and its icon is chosen
    // from the music setting alone.
    _audioManager->ToggleSound(_audioManager->MusicEnabled());
    ChangeIcon(_voiceButton, _audioManager->MusicEnabled() ? VOICE_ON : VOICE_OFF);

    // The stored value is announced as well as drawn, so the panel's listeners start in the same
    // state as the icon.
    const bool rightPanel = RightPanelEnabledState();
    OnEnableRightPanel()(rightPanel);
    ChangeIcon(_rightPanelButton, rightPanel ? RIGHT_PANEL_ON : RIGHT_PANEL_OFF);

    // Without a stored choice the icon shows the panel as on, but no event is sent, so the
    // listeners keep whatever state they began with.
    if (NavigationSwitch::IsStored()) {
        const bool navigate = NavigatePanelEnabledState();
        OnEnableNavigatePanel()(navigate);
        ChangeIcon(_navigatePanelButton, navigate ? NAVIGATE_PANEL_ON : NAVIGATE_PANEL_OFF);
    } else {
        ChangeIcon(_navigatePanelButton, NAVIGATE_PANEL_ON);
    }
    if (const Ref<OptionDropdownHiding> hiding = _optionContainer->GetComponent<OptionDropdownHiding>()) {
        hiding->Init(Bind(this, &EditorTopPanel::CloseOptionsDropdown));
    }
    // Both pop-ups start closed whatever the template says. Closing the list through its own
    // method also sets the button's hint to match.
    CloseOptionsDropdown();
    _scaleSliderObject->SetActive(false);
    InitCodePanelZoom();
    if (_screen->TranslationInfo()) {
        _translateLogTool->SetActive(true);
    }
    // Comes last because it announces the right panel's state once more, now with the play flag
    // taken into account.
    UpdatePlayIcon();
}

// The input events are static and outlast this toolbar, so its handlers have to be taken off them
// here. The screen is released last, since CodePanel() finds the page through it and would return
// an empty reference otherwise.
void EditorTopPanel::OnDestroy() {
    if (_scaleSlider) {
        _scaleSlider->OnChangeScale.Unsubscribe(this);
    }
    Input::KeyPressed().Unsubscribe(this);
    Input::Pointer().Unsubscribe(this);
    if (CodePanel()) {
        CodePanel()->OnInitialize.Unsubscribe(this);
    }
    _screen = nullptr;
}

// The return type is a reference, so the case without a screen needs an object that stays alive: a
// static empty one. Callers test the result before using it.
const Ref<EditorCodePanel>& EditorTopPanel::CodePanel() const {
    static const Ref<EditorCodePanel> NONE;
    return _screen ? _screen->CodePanel() : NONE;
}

bool EditorTopPanel::RightPanelEnabledState() {
    return StoredSwitch(RIGHT_PANEL_ENABLED);
}

void EditorTopPanel::SetRightPanelEnabledState(bool enabled) {
    StoredSettings::SetInt(RIGHT_PANEL_ENABLED, enabled ? 1 : 0);
}

bool EditorTopPanel::NavigatePanelEnabledState() {
    return NavigationSwitch::IsOn();
}

void EditorTopPanel::InsertCommand(const QString& command) {
    if (_insertCommand) {
        _insertCommand(command);
    }
}

// A late icon replaces nothing once the toolbar is gone.
void EditorTopPanel::ChangeIcon(const Ref<SceneObject>& buttonObject, const QString& iconName) {
    // The image may sit on the button or on one of its children. A button without an image is left
    // alone, with no load started.
    const Ref<Image> image = buttonObject->GetComponentInChildren<Image>(true);
    if (!image) {
        return;
    }
    // The callback holds the image itself and does not touch the toolbar's fields. An icon that
    // fails to load arrives empty, and the picture shown before then stays.
    _resourceService->LoadSprite(
        iconName,
        [image](const Ref<Sprite>& icon) {
            if (icon && image) {
                image->SetSprite(icon);
            }
        },
        this);
}

// The flag and icon change before the event goes out. A handler that calls ShowStopState at once,
// because the run could not start, thus has the last word and the button ends as Play.
void EditorTopPanel::OnPlayButtonClick() {
    _isPlaying = !_isPlaying;
    UpdatePlayIcon();
    onPlayClick();
}

// Sets the flag where the Play button flips it: pressing this during a play-test asks for a run
// from the line again and keeps the Stop icon.
void EditorTopPanel::OnPlayLineButtonClick() {
    _isPlaying = true;
    UpdatePlayIcon();
    onPlayLineClick();
}

// For a run that ended by other means than the button. It raises no play event, so it can be
// called from a handler of one without starting another round.
void EditorTopPanel::ShowStopState() {
    _isPlaying = false;
    UpdatePlayIcon();
}

void EditorTopPanel::UpdatePlayIcon() {
    UpdateRightPanelState();
    ChangeIcon(_playButton, _isPlaying ? STOP : PLAY);
}

void EditorTopPanel::UpdateRightPanelState() {
    // The play-test lives in the right panel: it shows whatever the switch says, which looks dimmed meanwhile.
    OnEnableRightPanel()(_isPlaying || RightPanelEnabledState());
    // The alpha is 127 / 255, about 0.5, during a play-test and 1 otherwise. The button still
    // receives clicks while dimmed; OnRightPanelOffClick turns them away.
    _rightPanelButton->SetAlpha(_isPlaying ? 127.0F / 255 : 1.0F);
}

// The new state is worked out once, before either toggle. Reading the music setting again after
// ToggleMusic would give the changed value and invert the sound.
void EditorTopPanel::OnVoiceOffClick() {
    const bool enable = !_audioManager->MusicEnabled();
    ChangeIcon(_voiceButton, enable ? VOICE_ON : VOICE_OFF);
    _audioManager->ToggleMusic(enable);
    _audioManager->ToggleSound(enable);
}

// A click during a play-test changes neither the panel nor the stored choice, so
// UpdateRightPanelState can restore that choice when the run stops.
void EditorTopPanel::OnRightPanelOffClick() {
    if (_isPlaying) {
        return;
    }
    const bool enabled = !RightPanelEnabledState();
    ChangeIcon(_rightPanelButton, enabled ? RIGHT_PANEL_ON : RIGHT_PANEL_OFF);
    // Listeners run before the value is stored. They have to use the event's argument, as
    // RightPanelEnabledState() still gives the old answer at this point.
    OnEnableRightPanel()(enabled);
    SetRightPanelEnabledState(enabled);
}

void EditorTopPanel::OnNavigatePanelOffClick() {
    const bool enabled = !NavigatePanelEnabledState();
    ChangeIcon(_navigatePanelButton, enabled ? NAVIGATE_PANEL_ON : NAVIGATE_PANEL_OFF);
    OnEnableNavigatePanel()(enabled);
    NavigationSwitch::Store(enabled);
}

// The list is switched first because HoldAnswersHint reads its active state to decide whether the
// hint is held back.
void EditorTopPanel::OnDropdownOptionsClick() {
    _optionContainer->SetActive(!_optionContainer->IsActiveSelf());
    HoldAnswersHint();
}

void EditorTopPanel::CloseOptionsDropdown() {
    _optionContainer->SetActive(false);
    HoldAnswersHint();
}

void EditorTopPanel::HoldAnswersHint() {
    // The button's hint would lie over the first answers of its open list.
    if (const Ref<ToolHint> hint = _dropdownOptions ? _dropdownOptions->GetComponent<ToolHint>() : nullptr) {
        hint->Hold(_optionContainer->IsActiveSelf());
    }
}

// Acts as a click on the named button, under the limits a real click would meet: hidden, disabled
// or unknown names do nothing. In a read-only chapter, for example, Init has hidden Save, so
// Press("Save") does not save.
void EditorTopPanel::Press(const QString& button) {
    const Ref<SceneObject> found = Owner()->FindDescendant(button);
    const Ref<Button> control = found && found->IsActiveInHierarchy() ? found->GetComponent<Button>() : nullptr;
    if (control && control->IsInteractable()) {
        control->OnClick();
    }
}

bool EditorTopPanel::HasOpenList() const {
    return _optionContainer->IsActiveSelf() || _scaleSliderObject->IsActiveSelf();
}

// Climbs from each stop through its parents until it meets the toolbar's own object, and returns
// the first stop, in the order given, that lies inside. The toolbar object itself would count too.
// The result is empty when no stop belongs to it.
Ref<SceneObject> EditorTopPanel::FirstKeyStop(const std::vector<Ref<SceneObject>>& stops) const {
    const auto first = std::ranges::find_if(stops, [this](const Ref<SceneObject>& stop) {
        for (Ref<SceneObject> up = stop; up; up = up->Parent()) {
            if (up == Owner()) {
                return true;
            }
        }
        return false;
    });
    return first != stops.end() ? *first : nullptr;
}

void EditorTopPanel::OnAnswerText() {
    InsertCommand(OPTION);
    CloseOptionsDropdown();
}

// The opening and the closing command are two separate inserts, and their order matters: the
// block's end has to be sent after its start.
void EditorTopPanel::OnChoice() {
    InsertCommand(CHOICE);
    InsertCommand(END);
    CloseOptionsDropdown();
}

// The sign of the arrow's X scale records whether the slider is open. From X = 1 the arrow turns
// to -1 and the slider shows; from -1 it turns back to 1 and the slider hides. The test uses the
// value read before the flip.
void EditorTopPanel::OnScaleButtonClick() {
    const Vector2 scale = _arrowScale->LocalScale();
    _arrowScale->SetLocalScale({-scale.X, scale.Y});
    _scaleSliderObject->SetActive(scale.X > 0);
}

void EditorTopPanel::InitCodePanelZoom() {
    _scaleSlider = _scaleSliderObject->GetComponent<EditorCodePanelScaler>();
    if (!_scaleSlider) {
        return;
    }
    // The stored scale is put into the slider before the subscription, so restoring it is not
    // reported back to the code page as a change by the user.
    _scaleSlider->SetScale(EditorCodePanel::StoredTextScale());
    _scaleSlider->UpdateScale();
    _scaleSlider->OnChangeScale.Subscribe(this, &EditorTopPanel::UpdateCodePanelZoom);
    // Escape closes both pop-ups. Each closing method can be called on one that is already closed,
    // so no check is needed here.
    Input::KeyPressed().Subscribe(this, [this](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape) {
            CloseScalePanel();
            CloseOptionsDropdown();
        }
    });
    Input::Pointer().Subscribe(this, &EditorTopPanel::OnScalePointer);
}

void EditorTopPanel::UpdateCodePanelZoom(float scale) {
    if (CodePanel()) {
        CodePanel()->SetTextScale(scale);
    }
}

// Takes the absolute value instead of flipping the sign, so the arrow ends in its closed pose from
// either side: -1 becomes 1 and 1 stays 1. The next click on the Scale button then opens the
// slider again.
void EditorTopPanel::CloseScalePanel() {
    if (!_scaleSliderObject->IsActiveSelf()) {
        return;
    }
    const Vector2 scale = _arrowScale->LocalScale();
    _arrowScale->SetLocalScale({std::abs(scale.X), scale.Y});
    _scaleSliderObject->SetActive(false);
}

// Closes the slider on a press outside it and outside its parent. If the press that begins a click
// on the Scale button closed it, the arrow would be back at a positive X and the click itself
// would open the slider again.
void EditorTopPanel::OnScalePointer(const PointerEvent& event) {
    if (event.Phase != PointerPhase::BEGAN || !_scaleSliderObject->IsActiveSelf() ||
        _scaleSliderObject->WorldRect().Contains(event.Position) ||
        _scaleSliderObject->Parent()->WorldRect().Contains(event.Position)) {
        return;
    }
    CloseScalePanel();
}

// A dialog, such as the one that a save opens by its keys, comes under the pop-up, which the window draws over the
// code page and the screen.
void EditorTopPanel::Update() {
    if (_scaleSliderObject && _scaleSliderObject->IsActiveSelf()) {
        // The dialog manager is looked up only while the slider is open, and here a missing one is
        // tolerated, unlike in the click handlers, which require it.
        if (const Ref<DialogManager> dialogs = _dialogManager.Get(); dialogs && dialogs->HasAnyDialog()) {
            CloseScalePanel();
        }
    }
}

void EditorTopPanel::OnSearchButtonClick() {
    if (CodePanel()) {
        CodePanel()->ShowSearchbox();
    }
}

void EditorTopPanel::OnSpellcheckButtonClick() {
    if (CodePanel()) {
        CodePanel()->TriggerSpellcheck();
    }
}

} // namespace Taleon::Editor

namespace Taleon::Editor {

void EditorTopPanel::OnTranslateLogClick() {
    CheckTranslation().Forget();
}

/// The wait dialog never outlives the check: a failure closes it too and says what failed.
Task<> EditorTopPanel::CheckTranslation() {
    // Keeps its own reference to the translation info, so the arguments stay valid across the wait
    // even if the screen is let go meanwhile. A chapter without such info has nothing to compare,
    // and no dialog appears.
    const Ref<EditorTranslationInfo> info = _screen ? _screen->TranslationInfo() : nullptr;
    if (!info) {
        co_return;
    }
    _dialogManager.Require()->ShowModal<AlertWithoutButton>(_translator->Message("#checkChapterPending"), Action<>());
    QString message;
    QString logPath;
    try {
        // If the check throws, the path stays empty, and closing the final alert then opens no
        // log.
        logPath = co_await _episodeCheckingService->CheckTranslatedChapter(
            info->TranslatedChapter(), info->OriginalChapter(), info->TranslatedBookName(), info->OriginalBookName());
        message = _episodeCheckingService->ValidationMessage(logPath);
    } catch (const EpisodeLogException& failure) {
        message = _translator->Message("#checkChapterSaveFailed", {{"log", failure.Path}});
    } catch (const std::exception& failure) {
        LoggerFactory::GetLogger<EditorTopPanel>()->Warn("the translation check failed: " +
                                                         QString::fromUtf8(failure.what()));
        message = QString::fromUtf8(failure.what());
    }
    // C++ does not allow co_await inside a catch block, so the handlers only set the message and
    // success and failure meet here. The result alert is shown from the callback, after the wait
    // dialog has been closed.
    co_await HideWaitDialog(Bind(this, [this, message, logPath] {
        _dialogManager.Require()->ShowModal<Alert>(
            message, Action<>(Bind(this, [this, logPath] { TryShowTranslateLog(logPath); })));
    }));
}

Task<> EditorTopPanel::HideWaitDialog(Action<> then) {
    // The delay keeps the wait dialog up for a moment even when the check finishes at once, so it
    // does not just flash by.
    co_await Delay(1.0F, Owner()->DestroyToken());
    // The dialog may already be gone by now. The next step runs either way, so the result is still
    // shown.
    if (const Ref<AlertWithoutButton> wait = _dialogManager.Require()->GetDialog<AlertWithoutButton>()) {
        wait->Close();
    }
    then();
}

void EditorTopPanel::TryShowTranslateLog(const QString& logPath) {
    if (!logPath.isEmpty()) {
        OpenOrSay(*_dialogManager.Require(), *_translator, logPath);
    }
}

// Builds the script line from the asset type: for a type whose enum name is MUSIC and a track
// called rain, the line is "*music rain".
void EditorTopPanel::InsertMusicCommand(AssetType type, const QString& name) {
    InsertCommand("*" + EnumName(type).toLower() + " " + name);
}

void EditorTopPanel::ListenInput(bool listen) {
    if (CodePanel()) {
        CodePanel()->ListenInput(listen);
    }
}

// The keyboard is taken first and given back by every road out, a picker that cannot open included.
void EditorTopPanel::ShowPicker(const std::function<void()>& open) {
    ListenInput(false);
    try {
        // The function runs before ShowPicker returns, which is why callers may capture their
        // parameters by reference. Deferring this call would leave those references dangling.
        open();
    } catch (const std::exception& error) {
        LOG->Warn(QString("the picker did not open: ") + error.what());
        ListenInput(true);
    }
}

void EditorTopPanel::SelectMusic(AssetType type, Action<QString> callback) {
    ShowPicker([this, type, &callback] {
        const QString title = _translator->Message("#select" + StringExtenstions::Capitalize(EnumName(type)));
        // The callback delivers the chosen track, while the separate action gives the page its
        // keyboard back. That action is bound to the toolbar, since the dialog outlives this call.
        _dialogManager.Require()->ShowModal<SelectMusicDialog>(title, _previewService->GetAudios(type), callback,
                                                               Action<>(Bind(this, [this] { ListenInput(true); })),
                                                               false);
    });
}

void EditorTopPanel::SelectAsset(Action<ContentViewModel> callback, AssetType assetType, const QString& text) {
    ShowPicker([this, assetType, &callback, &text] {
        _dialogManager.Require()->ShowModal<SelectContentDialog>(
            _translator->Message(text), _previewService->GetAssets(assetType), callback,
            Action<>(Bind(this, [this] { ListenInput(true); })), false);
    });
}

void EditorTopPanel::Selectbackground(Action<ContentViewModel> callback) {
    ShowPicker([this, &callback] {
        _dialogManager.Require()->ShowModal<SelectBackgroundDialog>(
            _translator->Message("#selectBackground"), _previewService->GetBackgrounds(), callback,
            Action<>(Bind(this, [this] { ListenInput(true); })), false);
    });
}

Task<Ref<Character>> EditorTopPanel::GetHero() {
    co_return co_await _characterService->GetHeroByBook(_bookId);
}

void EditorTopPanel::ShowEmptyHeroAlert() {
    _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#heroIsEmpty"), Action<>());
}

// The parameters are taken by value because the coroutine suspends while the hero is fetched;
// references to a caller's temporaries would be dead when it resumes.
Task<> EditorTopPanel::SelectHeroPreset(Action<ContentViewModel> callback, QString text,
                                        std::function<ContentPreview(const Ref<Character>&)> list) {
    // The keyboard is taken before the wait, not just before the dialog, so keys pressed during
    // the lookup do not reach the page.
    ListenInput(false);
    Ref<Character> hero;
    try {
        hero = co_await GetHero();
    } catch (...) {
        // The page must not stay without its keys when the hero cannot be asked for.
        ListenInput(true);
        throw;
    }
    // A book without a hero has no presets to list. This road ends with an alert instead of a
    // picker, so it returns the keyboard itself.
    if (!hero) {
        ShowEmptyHeroAlert();
        ListenInput(true);
        co_return;
    }
    // ShowPicker takes the keyboard a second time, which changes nothing, and covers a failure of
    // the list function as well, since that is called inside. The captured references point to
    // this coroutine's own parameters, which live until it ends.
    ShowPicker([this, &hero, &callback, &text, &list] {
        _dialogManager.Require()->ShowModal<SelectContentDialog>(_translator->Message(text), list(hero), callback,
                                                                 Action<>(Bind(this, [this] { ListenInput(true); })),
                                                                 false);
    });
}

Task<> EditorTopPanel::SelectHairPreset(Action<ContentViewModel> callback, QString text) {
    co_await SelectHeroPreset(std::move(callback), std::move(text),
                              [this](const Ref<Character>& hero) { return _previewService->GetHairs(hero); });
}

Task<> EditorTopPanel::SelectHeadPreset(Action<ContentViewModel> callback, QString text) {
    co_await SelectHeroPreset(std::move(callback), std::move(text),
                              [this](const Ref<Character>& hero) { return _previewService->GetHeads(hero); });
}

Task<> EditorTopPanel::SelectClothesPreset(Action<ContentViewModel> callback, QString text) {
    co_await SelectHeroPreset(std::move(callback), std::move(text), [this](const Ref<Character>& hero) {
        return _previewService->GetClothes(hero, ClothesPresetType::CLOTHES);
    });
}

// Makes the callback for a picker: the command, a space and the picked id go in as one line, so an
// id of park gives the command followed by "park". With `closes`, the answers list shuts after the
// insert; cancelling a pick leaves this callback unused and the list as it was.
Action<ContentViewModel> EditorTopPanel::InsertPicked(QString command, bool closes) {
    return Bind(this, [this, command, closes](const ContentViewModel& picked) {
        InsertCommand(command + " " + picked.Id);
        if (closes) {
            CloseOptionsDropdown();
        }
    });
}

// The toolbar's own buttons pass false, as they do not belong to the answers list; the answer
// handlers further down pass true.
void EditorTopPanel::OnBackgroundClick() {
    Selectbackground(InsertPicked(BACKGROUND_COMMAND, false));
}

void EditorTopPanel::OnItem() {
    SelectAsset(InsertPicked(ITEM_COMMAND, false), AssetType::ITEM, "#selectItem");
}

// The music picker returns a plain name, not a content model, so these three handlers build their
// line with InsertMusicCommand in place of InsertPicked.
void EditorTopPanel::OnMusicClick() {
    SelectMusic(AssetType::MUSIC,
                Bind(this, [this](const QString& name) { InsertMusicCommand(AssetType::MUSIC, name); }));
}

void EditorTopPanel::OnAmbientClick() {
    SelectMusic(AssetType::AMBIENT,
                Bind(this, [this](const QString& name) { InsertMusicCommand(AssetType::AMBIENT, name); }));
}

void EditorTopPanel::OnSoundClick() {
    SelectMusic(AssetType::SOUND,
                Bind(this, [this](const QString& name) { InsertMusicCommand(AssetType::SOUND, name); }));
}

void EditorTopPanel::OnAnswerItem() {
    SelectAsset(InsertPicked(ITEM_OPTION, true), AssetType::ITEM, "#selectItem");
}

void EditorTopPanel::OnAnwserBack() {
    Selectbackground(InsertPicked(BACKGROUND_OPTION, true));
}

// The hero has to be fetched before the picker can open, so the click starts the coroutine and
// returns at once. The command is inserted later, from the picker's callback.
void EditorTopPanel::OnAnswerHair() {
    SelectHairPreset(InsertPicked(HAIR_OPTION, true), "#selectHair").Forget();
}

void EditorTopPanel::OnAnswerClothes() {
    SelectClothesPreset(InsertPicked(CLOTHES_OPTION, true), "#selectClothes").Forget();
}

void EditorTopPanel::OnAnswerHero() {
    SelectHeadPreset(InsertPicked(HERO_OPTION, true), "#selectHead").Forget();
}

// This answer needs no picked content: the bare command is inserted and the list closes straight
// away.
void EditorTopPanel::OnAnswerActor() {
    InsertCommand(ACTOR_OPTION);
    CloseOptionsDropdown();
}

void EditorTopPanel::OnAnswerCharacter() {
    InsertCommand(CHARACTER_OPTION);
    CloseOptionsDropdown();
}

void EditorTopPanel::OnAnswerAccessories() {
    InsertCommand(ACCESSORIES_OPTION);
    CloseOptionsDropdown();
}

} // namespace Taleon::Editor
