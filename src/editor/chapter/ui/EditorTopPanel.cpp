#include "editor/chapter/ui/EditorTopPanel.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "core/util/CommanderUtils.h"
#include "editor/app/dialogs/Alert.h"
#include "editor/app/users/UserService.h"
#include "editor/chapter/ui/ChapterEditorScreen.h"
#include "editor/chapter/ui/EditorCodePanel.h"
#include "editor/script/service/EditorScriptManager.h"
#include "editor/translation/check/EpisodeCheckingService.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/StoredSettings.h"
#include "resources/audio/AudioManager.h"

namespace Taleon::Editor {
namespace {

/// A stored switch: on while its key is missing or holds anything but 0.
bool StoredSwitch(const QString& key) {
    return !StoredSettings::HasKey(key) || StoredSettings::GetInt(key) != 0;
}

} // namespace

Event<bool>& EditorTopPanel::OnEnableRightPanel() {
    static Event<bool> event;
    return event;
}

Event<bool>& EditorTopPanel::OnEnableNavigatePanel() {
    static Event<bool> event;
    return event;
}

void EditorTopPanel::Describe(Describer<EditorTopPanel>& d) {
    d.Template(QString(EDITOR_TOP) + "@main");
    d.Inject(&EditorTopPanel::_audioManager, &EditorTopPanel::_userService, &EditorTopPanel::_dialogManager,
             &EditorTopPanel::_translator, &EditorTopPanel::_episodeCheckingService);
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
    d.OnClick("AnswerText", &EditorTopPanel::OnOptionClick);
    d.OnClick("Choice", &EditorTopPanel::OnChoiceClick);
    d.OnClick("Scale", &EditorTopPanel::OnScaleButtonClick);
    d.OnClick("Search", &EditorTopPanel::OnSearchClick);
    d.OnClick("Spellcheck", &EditorTopPanel::OnSpellcheckClick);
    d.OnClick("TranslateLog", &EditorTopPanel::OnTranslateLogClick);
    d.Created(&EditorTopPanel::Init);
}

void EditorTopPanel::Init(Ref<ChapterEditorScreen> screen, Action<QString> insertCommand, int bookId) {
    _screen = std::move(screen);
    _insertCommand = std::move(insertCommand);
    _bookId = bookId;

    const bool editable = !_screen->ScriptManager()->Readonly();
    for (const char* name : {"Save", "Background", "Music", "DropdownOptions", "Ambient", "Sound", "Item", "Line1",
                             "Line3", "Line4", "Line5"}) {
        if (const Ref<SceneObject> child = Owner()->FindDescendant(name)) {
            child->SetActive(editable);
        }
    }
    const bool isAdmin = _userService->Current().Role == UserRole::ADMIN;
    _xliffButton->SetActive(isAdmin);
    _line6->SetActive(isAdmin);

    _audioManager->ToggleSound(_audioManager->MusicEnabled());
    ShowSwitch(_voiceButton, _audioManager->MusicEnabled());

    const bool rightPanel = RightPanelEnabledState();
    OnEnableRightPanel()(rightPanel);
    ShowSwitch(_rightPanelButton, rightPanel);

    if (StoredSettings::HasKey(NAVIGATE_PANEL_ENABLED)) {
        const bool navigate = NavigatePanelEnabledState();
        OnEnableNavigatePanel()(navigate);
        ShowSwitch(_navigatePanelButton, navigate);
    } else {
        ShowSwitch(_navigatePanelButton, true);
    }
    CloseOptionsDropdown();
    _scaleSliderObject->SetActive(false);
    if (_screen->TranslationInfo()) {
        _translateLogTool->SetActive(true);
    }
    UpdatePlayIcon();
}

void EditorTopPanel::OnDestroy() {
    _screen = nullptr;
}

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
    return StoredSwitch(NAVIGATE_PANEL_ENABLED);
}

void EditorTopPanel::InsertCommand(const QString& command) {
    if (_insertCommand) {
        _insertCommand(command);
    }
}

void EditorTopPanel::ShowSwitch(const Ref<SceneObject>& button, bool on) {
    if (const Ref<SceneObject> icon = button->FindDescendant("OnIcon")) {
        icon->SetActive(on);
    }
    if (const Ref<SceneObject> icon = button->FindDescendant("OffIcon")) {
        icon->SetActive(!on);
    }
}

void EditorTopPanel::OnPlayButtonClick() {
    _isPlaying = !_isPlaying;
    UpdatePlayIcon();
    onPlayClick();
}

void EditorTopPanel::OnPlayLineButtonClick() {
    _isPlaying = true;
    UpdatePlayIcon();
    onPlayLineClick();
}

void EditorTopPanel::ShowStopState() {
    _isPlaying = false;
    UpdatePlayIcon();
}

void EditorTopPanel::UpdatePlayIcon() {
    UpdateRightPanelState();
    ShowSwitch(_playButton, !_isPlaying);
}

void EditorTopPanel::UpdateRightPanelState() {
    // The play-test lives in the right panel: it shows whatever the switch says, which looks dimmed meanwhile.
    OnEnableRightPanel()(_isPlaying || RightPanelEnabledState());
    _rightPanelButton->SetAlpha(_isPlaying ? 127.0F / 255 : 1.0F);
}

void EditorTopPanel::OnVoiceOffClick() {
    const bool enable = !_audioManager->MusicEnabled();
    ShowSwitch(_voiceButton, enable);
    _audioManager->ToggleMusic(enable);
    _audioManager->ToggleSound(enable);
}

void EditorTopPanel::OnRightPanelOffClick() {
    if (_isPlaying) {
        return;
    }
    const bool enabled = !RightPanelEnabledState();
    ShowSwitch(_rightPanelButton, enabled);
    OnEnableRightPanel()(enabled);
    SetRightPanelEnabledState(enabled);
}

void EditorTopPanel::OnNavigatePanelOffClick() {
    const bool enabled = !NavigatePanelEnabledState();
    ShowSwitch(_navigatePanelButton, enabled);
    OnEnableNavigatePanel()(enabled);
    StoredSettings::SetInt(NAVIGATE_PANEL_ENABLED, enabled ? 1 : 0);
}

void EditorTopPanel::OnDropdownOptionsClick() {
    _optionContainer->SetActive(!_optionContainer->IsActiveSelf());
}

void EditorTopPanel::CloseOptionsDropdown() {
    _optionContainer->SetActive(false);
}

void EditorTopPanel::OnOptionClick() {
    InsertCommand(OPTION);
    CloseOptionsDropdown();
}

void EditorTopPanel::OnChoiceClick() {
    InsertCommand(CHOICE);
    InsertCommand(END);
    CloseOptionsDropdown();
}

void EditorTopPanel::OnScaleButtonClick() {
    _scaleSliderObject->SetActive(!_scaleSliderObject->IsActiveSelf());
}

void EditorTopPanel::OnSearchClick() {
    if (CodePanel()) {
        CodePanel()->ShowSearchbox();
    }
}

void EditorTopPanel::OnSpellcheckClick() {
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
    const Ref<EditorTranslationInfo> info = _screen ? _screen->TranslationInfo() : nullptr;
    if (!info) {
        co_return;
    }
    _dialogManager.Require()->ShowModal<AlertWithoutButton>(_translator->Message("#checkChapterPending"), Action<>());
    QString message;
    QString logPath;
    try {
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
    co_await HideWaitDialog(Bind(this, [this, message, logPath] {
        _dialogManager.Require()->ShowModal<Alert>(message, Action<>([logPath] { TryShowTranslateLog(logPath); }));
    }));
}

Task<> EditorTopPanel::HideWaitDialog(Action<> then) {
    co_await Delay(1.0F, Owner()->DestroyToken());
    if (const Ref<AlertWithoutButton> wait = _dialogManager.Require()->GetDialog<AlertWithoutButton>()) {
        wait->Close();
    }
    then();
}

void EditorTopPanel::TryShowTranslateLog(const QString& logPath) {
    if (!logPath.isEmpty()) {
        OpenFileUtils::TryOpen(logPath, false);
    }
}

} // namespace Taleon::Editor
