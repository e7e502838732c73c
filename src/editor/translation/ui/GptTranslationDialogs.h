#pragma once

#include "editor/base/ITranslationGpt.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "ui/Controller.h"

#include <QColor>

#include <functional>

namespace Taleon {
class Button;
class Dropdown;
class Toggle;
} // namespace Taleon

namespace Taleon::Editor {

class TranslationGptProcess;

/// Gathers the options of one machine-translation start and hands them to its caller; missing ones get an alert and
/// keep the dialog open.
class OpenTranslationDialog final : public Component {
public:
    static inline const QColor FOLDER_ACTIVE = QColor::fromRgbF(0.55f, 0.55f, 0.55f, 1);
    static inline const QColor FOLDER_INACTIVE = QColor::fromRgbF(0.55f, 0.55f, 0.55f, 0.5f);

    using StartCallback = std::function<void(const TranslationEpisodeStartInfo&)>;

    static void Describe(Describer<OpenTranslationDialog>& d);
    void Init(StartCallback onStart);

    void OnStartClick();
    void OnCloseClick();
    void OnFolderClick();
    void ChangeGlossaryFolderToggle(bool value);
    void ChangeGlossaryAutoToggle(bool value);

protected:
    void OnDestroy() override;

private:
    void SetFolderMode(bool isFolder);

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<Dropdown> _langTypeDropdown;
    Ref<InputField> _contextInput;
    Ref<InputField> _glossaryPathInput;
    Ref<Toggle> _glossaryFolderToggle;
    Ref<Toggle> _glossaryAutoToggle;
    Ref<Toggle> _episodesAutoCheck;
    Ref<SceneObject> _episodesAuto;
    Ref<Button> _folderButton;
    StartCallback _onStart;
    ShownForm _shown;
};

/// One run in the tool dialog's list: its name, whether it runs, its details and, once it has ended, its removal.
class GptTranslationItem final : public Component {
public:
    static inline const QColor BUTTON_ACTIVE = QColor::fromRgbF(1, 1, 1, 1);
    static inline const QColor BUTTON_INACTIVE = QColor::fromRgbF(0, 0, 0, 0.35f);

    using ProcessCallback = std::function<void(const Ref<TranslationGptProcess>&)>;

    static void Describe(Describer<GptTranslationItem>& d);
    void Init(Ref<TranslationGptProcess> process, ProcessCallback onDetails, Action<> onRemove, Action<> onNewProcess);

    void OnDetailsClick();
    void OnRemoveClick();
    /// Removes the row with its record when the record has ended.
    void TryRemove();
    const Ref<TranslationGptProcess>& Process() const { return _process; }

protected:
    void OnDestroy() override;

private:
    void Refresh();

    Ref<UILabel> _processName;
    Ref<Button> _detailsButton;
    Ref<Button> _removeButton;
    Ref<SceneObject> _removeButtonObj;
    Ref<SceneObject> _stateLoad;
    Ref<SceneObject> _stateCompleted;
    Ref<TranslationGptProcess> _process;
    ProcessCallback _onDetails;
    Action<> _onNewProcess;
    Action<> _onRemove;
};

/// The tool's settings (its folder, and whether node and ts-node start) and the list of runs.
class GptTranslationDialog final : public Component {
public:
    static void Describe(Describer<GptTranslationDialog>& d);
    void Init();

    void OnSaveSettingsClick();
    void OnSelectFolderClick();
    Task<> OnCleanFieldClick();
    /// Asks first when the folder was typed and not stored.
    void OnCloseClick();
    void OnClickDetails(const Ref<TranslationGptProcess>& process);

protected:
    void Start() override;

private:
    Task<> UpdateSettings();
    Task<> UpdateProcesses();
    static void ShowState(bool installed, const Ref<SceneObject>& yes, const Ref<SceneObject>& no,
                          const Ref<UILabel>& label, const IL10nService& l10n);

    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<ITranslationGpt> _translationGpt;
    Ref<InputField> _aiTranslatorPathInput;
    Ref<UILabel> _nodeStateText, _tsNodeStateText;
    Ref<SceneObject> _nodeStateYes, _nodeStateNot, _nodeStateLoad;
    Ref<SceneObject> _tsNodeStateYes, _tsNodeStateNot, _tsNodeStateLoad;
    Ref<SceneObject> _processesContent;
    std::vector<Ref<GptTranslationItem>> _currentProcessItemList;
    std::optional<TaskSource<>> _updateProcessesWaiter;
    Ref<SceneObject> _processViewRoot;
    /// The folder as it is stored.
    ShownForm _shown;
};

/// One run's live log, its log file and folder, and for a glossary run its file and the start of the episode runs.
class GptTranslationDetails final : public Component {
public:
    static inline const QColor LOG_ACTIVE = QColor::fromRgbF(1, 1, 1, 1);
    static inline const QColor LOG_INACTIVE = QColor::fromRgbF(0.75f, 0.75f, 0.75f, 0.75f);

    static void Describe(Describer<GptTranslationDetails>& d);
    void Init(Ref<TranslationGptProcess> process);

    void OnOpenGlossaryClick();
    void OnContinueClick();
    void OnPathClick();
    void OnLogClick();
    void OnCloseClick();

    /// The log as shown: without the leading width tag.
    static QString ShownLog(const QString& log);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Task<> RefreshLog();
    void Refresh();

    Ref<IL10nService> _l10n;
    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _messageLog;
    Ref<UILabel> _processName;
    Ref<UILabel> _state;
    Ref<Button> _openGlossaryButton;
    Ref<Button> _continueButton;
    Ref<Button> _logButton;
    Ref<SceneObject> _glossaryBlock;
    Ref<SceneObject> _closeButton;
    Ref<TranslationGptProcess> _process;
    QString _glossaryPath;
    bool _inited = false;
};

} // namespace Taleon::Editor
