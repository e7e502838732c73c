#pragma once

#include "ui/Controller.h"

namespace Taleon {
class AudioManager;
} // namespace Taleon

namespace Taleon::Editor {

class ChapterEditorScreen;
class EditorCodePanel;
class EpisodeCheckingService;
class UserService;

/// The toolbar of the chapter editor over the code page: inserts at the caret's row, the answer kinds of a choice,
/// the notifications that the screen handles, and the sound, right-panel and navigation-check switches.
class EditorTopPanel final : public Component {
public:
    static constexpr auto RIGHT_PANEL_ENABLED = "rightPanelEnabled";
    static constexpr auto NAVIGATE_PANEL_ENABLED = "isEnabledCheckDirty";
    static constexpr auto EDITOR_TOP = "UI/ChapterEditor/pfEditorTopPanel";
    static constexpr auto OPTION = "*option";
    static constexpr auto CHOICE = "*choice";
    static constexpr auto END = "*end";

    /// Shared by every toolbar, so that listeners may subscribe before one exists.
    static Event<bool>& OnEnableRightPanel();
    static Event<bool>& OnEnableNavigatePanel();

    static void Describe(Describer<EditorTopPanel>& d);
    void Init(Ref<ChapterEditorScreen> screen, Action<QString> insertCommand, int bookId);

    /// A play-test could not start: the toolbar shows the stopped state.
    void ShowStopState();
    static bool RightPanelEnabledState();
    static void SetRightPanelEnabledState(bool enabled);
    static bool NavigatePanelEnabledState();
    bool IsPlaying() const { return _isPlaying; }
    const Ref<EditorCodePanel>& CodePanel() const;
    void InsertCommand(const QString& command);
    void CloseOptionsDropdown();
    /// Opens a written log with the system's program; an empty path opens nothing.
    static void TryShowTranslateLog(const QString& logPath);

    Event<> onSaveClick, onPlayClick, onPlayLineClick, onStatisticClick, onValidateClick, onCharactersClick,
        onVariableClick, onXliffClick, onFdxClick, onImportClick, onTestVariablesClick, onPhraseSizeClick,
        onGetBundlesClick;

private:
    void OnDestroy() override;
    void OnSaveButtonClick() { onSaveClick(); }
    void OnStatisticButtonClick() { onStatisticClick(); }
    void OnValidateButtonClick() { onValidateClick(); }
    void OnCharacterButtonClick() { onCharactersClick(); }
    void OnVariableButtonClick() { onVariableClick(); }
    void OnXliffClick() { onXliffClick(); }
    void OnFdxClick() { onFdxClick(); }
    void OnImportClick() { onImportClick(); }
    void OnTestVariablesButtonClick() { onTestVariablesClick(); }
    void OnPhraseSizeButtonClick() { onPhraseSizeClick(); }
    void OnGetBundlesButtonClick() { onGetBundlesClick(); }
    void OnPlayButtonClick();
    void OnPlayLineButtonClick();
    void OnVoiceOffClick();
    void OnRightPanelOffClick();
    void OnNavigatePanelOffClick();
    void OnDropdownOptionsClick();
    void OnOptionClick();
    void OnChoiceClick();
    void OnScaleButtonClick();
    void OnSearchClick();
    void OnSpellcheckClick();
    void UpdatePlayIcon();
    void OnTranslateLogClick();
    Task<> CheckTranslation();
    /// Waits a second, closes the wait dialog and then runs `then`.
    Task<> HideWaitDialog(Action<> then);
    void UpdateRightPanelState();
    static void ShowSwitch(const Ref<SceneObject>& button, bool on);

    Ref<AudioManager> _audioManager;
    Ref<UserService> _userService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<EpisodeCheckingService> _episodeCheckingService;
    Ref<SceneObject> _translateLogTool;
    Ref<SceneObject> _optionContainer;
    Ref<SceneObject> _dropdownOptions;
    Ref<SceneObject> _saveButton;
    Ref<SceneObject> _playButton;
    Ref<SceneObject> _voiceButton;
    Ref<SceneObject> _rightPanelButton;
    Ref<SceneObject> _navigatePanelButton;
    Ref<SceneObject> _xliffButton;
    Ref<SceneObject> _line1, _line3, _line4, _line5, _line6;
    Ref<SceneObject> _scaleSliderObject;
    Ref<ChapterEditorScreen> _screen;
    Action<QString> _insertCommand;
    int _bookId = 0;
    bool _isPlaying = false;
};

} // namespace Taleon::Editor
