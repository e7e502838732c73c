#pragma once

#include "editor/script/service/NavigationSwitch.h"
#include "ui/Controller.h"

namespace Taleon {
class AudioManager;
class IL10nService;
class ResourceService;
enum class AssetType;
struct Character;
struct PointerEvent;
} // namespace Taleon

namespace Taleon::Editor {

class ChapterEditorScreen;
class ContentPreviewService;
class EditorCharacterService;
class EditorCodePanel;
class EditorCodePanelScaler;
class EpisodeCheckingService;
class UserService;
class ContentPreview;
struct ContentViewModel;

/// The toolbar of the chapter editor over the code page: inserts at the caret's row, the answer kinds of a choice,
/// the notifications that the screen handles, and the sound, right-panel and navigation-check switches.
class EditorTopPanel final : public Component {
public:
    static constexpr auto RIGHT_PANEL_ENABLED = "rightPanelEnabled";
    static constexpr auto NAVIGATE_PANEL_ENABLED = NavigationSwitch::KEY;
    static constexpr auto EDITOR_TOP = "UI/ChapterEditor/pfEditorTopPanel";
    static constexpr auto VOICE_ON = "UI/Icons/ChapterEditor/txVoice.png@main";
    static constexpr auto VOICE_OFF = "UI/Icons/ChapterEditor/txVoiceOff.png@main";
    static constexpr auto RIGHT_PANEL_ON = "UI/Icons/ChapterEditor/txRightPanelOn.png@main";
    static constexpr auto RIGHT_PANEL_OFF = "UI/Icons/ChapterEditor/txRightPanelOff.png@main";
    static constexpr auto NAVIGATE_PANEL_ON = "UI/Icons/ChapterEditor/txNavigatePanelOn.png@main";
    static constexpr auto NAVIGATE_PANEL_OFF = "UI/Icons/ChapterEditor/txNavigatePanelOff.png@main";
    static constexpr auto PLAY = "UI/Icons/ChapterEditor/txPlay.png@main";
    static constexpr auto STOP = "UI/Icons/ChapterEditor/txStop.png@main";
    static constexpr auto BACKGROUND_COMMAND = "*background";
    static constexpr auto ITEM_COMMAND = "*item";
    static constexpr auto ITEM_OPTION = "*itemOption";
    static constexpr auto HAIR_OPTION = "*hairOption";
    static constexpr auto BACKGROUND_OPTION = "*backOption";
    static constexpr auto CLOTHES_OPTION = "*clothesOption";
    static constexpr auto ACCESSORIES_OPTION = "*accessoriesOption";
    static constexpr auto ACTOR_OPTION = "*actorOption";
    static constexpr auto CHARACTER_OPTION = "*characterOption";
    static constexpr auto HERO_OPTION = "*heroOption";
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
    /// "*music rain", "*ambient rain" or "*sound rain".
    void InsertMusicCommand(AssetType type, const QString& name);
    void CloseOptionsDropdown();
    void HoldAnswersHint();
    /// Presses the named button as a click would, where it is shown and can be pressed: a key stands for it.
    void Press(const QString& button);
    /// Whether the answers' list or the scale control is open, which Escape folds.
    bool HasOpenList() const;
    /// The first of the screen's stops that is the toolbar's, where the ring starts; null when none is.
    Ref<SceneObject> FirstKeyStop(const std::vector<Ref<SceneObject>>& stops) const;
    /// Loads the sprite `iconName` into the first picture of the button.
    void ChangeIcon(const Ref<SceneObject>& buttonObject, const QString& iconName);
    /// Opens a written log with the system's program; an empty path opens nothing.
    void TryShowTranslateLog(const QString& logPath);

    /// The pickers of the toolbar's inserts. Each takes the keyboard from the code page while it is open.
    void SelectMusic(AssetType type, Action<QString> callback);
    void SelectAsset(Action<ContentViewModel> callback, AssetType assetType, const QString& text);
    void Selectbackground(Action<ContentViewModel> callback);
    Task<> SelectHairPreset(Action<ContentViewModel> callback, QString text);
    Task<> SelectHeadPreset(Action<ContentViewModel> callback, QString text);
    Task<> SelectClothesPreset(Action<ContentViewModel> callback, QString text);
    /// The book's hero, or null.
    Task<Ref<Character>> GetHero();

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
    void OnAnswerText();
    void OnChoice();
    void OnBackgroundClick();
    void OnItem();
    void OnMusicClick();
    void OnAmbientClick();
    void OnSoundClick();
    void OnAnswerItem();
    void OnAnwserBack();
    void OnAnswerHair();
    void OnAnswerClothes();
    void OnAnswerHero();
    void OnAnswerActor();
    void OnAnswerCharacter();
    void OnAnswerAccessories();
    /// Inserts `command` followed by the picked id, and hides the answer drop-down when `closes`.
    Action<ContentViewModel> InsertPicked(QString command, bool closes);
    void ShowEmptyHeroAlert();
    /// Opens a preset picker for the book's hero, or says that the book has none.
    Task<> SelectHeroPreset(Action<ContentViewModel> callback, QString text,
                            std::function<ContentPreview(const Ref<Character>&)> list);
    void ShowPicker(const std::function<void()>& open);
    void ListenInput(bool listen);
    void OnScaleButtonClick();
    /// The scale control starts at the text size that the code page keeps, and sizes the page's text as it moves.
    void InitCodePanelZoom();
    void UpdateCodePanelZoom(float scale);
    /// As any pop-up of a desktop program: Escape, a press outside it or its button, or a dialog put it away.
    void CloseScalePanel();
    void OnScalePointer(const PointerEvent& event);
    void Update() override;
    void OnSearchButtonClick();
    void OnSpellcheckButtonClick();
    void UpdatePlayIcon();
    void OnTranslateLogClick();
    Task<> CheckTranslation();
    /// Waits a second, closes the wait dialog and then runs `then`.
    Task<> HideWaitDialog(Action<> then);
    void UpdateRightPanelState();

    Ref<AudioManager> _audioManager;
    Ref<UserService> _userService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _translator;
    Ref<EpisodeCheckingService> _episodeCheckingService;
    Ref<SceneObject> _translateLogTool;
    Ref<ContentPreviewService> _previewService;
    Ref<EditorCharacterService> _characterService;
    Ref<ResourceService> _resourceService;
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
    Ref<EditorCodePanelScaler> _scaleSlider;
    Ref<SceneObject> _arrowScale;
    Ref<ChapterEditorScreen> _screen;
    Action<QString> _insertCommand;
    int _bookId = 0;
    bool _isPlaying = false;
};

} // namespace Taleon::Editor
