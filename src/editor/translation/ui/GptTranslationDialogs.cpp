/*
 * Runs the machine-translation dialogs: one gathers the options of a start, one holds the tool's
 * settings and the list of runs, and one follows a single run. The list dialog builds a row for
 * each visible run and hands it callbacks, through which the row opens the details, has the list
 * laid out again after a removal, or has it rebuilt when a follow-up run starts. Rows and details
 * hold the same process object and redraw when it finishes, so both subscribe in Init and must
 * unsubscribe in OnDestroy. Work that awaits can outlast its dialog, which is why the coroutines
 * test IsDestroyed.
 */
#include "editor/translation/ui/GptTranslationDialogs.h"

#include "core/l10n/BookLanguage.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/translation/gpt/TranslationGptProcess.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

#include <QDir>
#include <QFile>

namespace Taleon::Editor {
namespace {

constexpr auto DIALOG_FOG = "UI/Fog/pfDarkFog.prefab@main";

// Only the alpha of the colour is used, and it fades the button's whole object. BUTTON_INACTIVE,
// black at 0.35, therefore gives a button at 35% opacity, not a black one.
void Paint(const Ref<Button>& button, const QColor& color, bool interactable) {
    button->SetInteractable(interactable);
    button->Owner()->SetAlpha(float(color.alphaF()));
}

} // namespace

void OpenTranslationDialog::Describe(Describer<OpenTranslationDialog>& d) {
    using Self = OpenTranslationDialog;
    d.Template("UI/Chapter/pfOpenTranslationDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Self::_dialogManager, &Self::_l10n);
    d.Bind("LangTypeDropdown", &Self::_langTypeDropdown);
    d.Bind("ContextInput", &Self::_contextInput);
    d.Bind("GlossaryPathInput", &Self::_glossaryPathInput);
    d.Bind("GlossaryFolderToggle", &Self::_glossaryFolderToggle);
    d.Bind("GlossaryAutoToggle", &Self::_glossaryAutoToggle);
    d.Bind("EpisodesAutoCheck", &Self::_episodesAutoCheck);
    d.Bind("EpisodesAuto", &Self::_episodesAuto);
    d.Bind("FolderButton", &Self::_folderButton);
    d.OnClick("StartButton", &Self::OnStartClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.OnClick("FolderButton", &Self::OnFolderClick);
    d.Created(&Self::Init);
}

void OpenTranslationDialog::Init(StartCallback onStart) {
    _onStart = std::move(onStart);
    QStringList languages;
    for (const BookLanguage language : BookLanguageUtil::All()) {
        // Russian is left out of the choices, and OnStartClick adds 1 to the chosen index to make
        // up for it. That matches the order of All() as long as Russian comes first there: the
        // first option has index 0 and is sent as 1.
        if (language != BookLanguage::RUSSIAN) {
            languages << EnumName(language).toLower();
        }
    }
    // Options already in the dropdown would shift the indexes that OnStartClick relies on, so they
    // are dropped first.
    _langTypeDropdown->ClearOptions();
    _langTypeDropdown->AddOptions(DropdownUtils::ConvertToOptions(languages, *_l10n));
    _langTypeDropdown->SetValueIndex(0);
    _langTypeDropdown->SetInteractable(true);
    _glossaryFolderToggle->OnValueChanged.Subscribe(this, &OpenTranslationDialog::ChangeGlossaryFolderToggle);
    _glossaryAutoToggle->OnValueChanged.Subscribe(this, &OpenTranslationDialog::ChangeGlossaryAutoToggle);
    SetFolderMode(true);
    // Taken last, so that the language and toggles set above belong to the starting state and do
    // not count as the user's changes in OnCloseClick.
    _shown = ShownForm(Owner());
}

void OpenTranslationDialog::ChangeGlossaryFolderToggle(bool value) {
    SetFolderMode(value);
}

// The two toggles are opposites, so the value is inverted: switching the automatic glossary on
// switches the folder mode off, and switching it off brings the folder mode back.
void OpenTranslationDialog::ChangeGlossaryAutoToggle(bool value) {
    SetFolderMode(!value);
}

// Keeps exactly one of the two toggles on. They are set without notifying, because their change
// handlers lead back here. The folder button works only in folder mode, and the episodes option
// shows only in automatic mode.
void OpenTranslationDialog::SetFolderMode(bool isFolder) {
    _glossaryFolderToggle->SetIsOnWithoutNotify(isFolder);
    _glossaryAutoToggle->SetIsOnWithoutNotify(!isFolder);
    Paint(_folderButton, isFolder ? FOLDER_ACTIVE : FOLDER_INACTIVE, isFolder);
    _episodesAuto->SetActive(!isFolder);
}

void OpenTranslationDialog::OnStartClick() {
    // The context is needed in both modes, the glossary path only in folder mode. With the
    // automatic glossary on, an empty path passes and is sent on as it is.
    if (_contextInput->Text().isEmpty() || (_glossaryFolderToggle->IsOn() && _glossaryPathInput->Text().isEmpty())) {
        _dialogManager->ShowModal<Alert>(_l10n->Message("#startTranslateAlert"), Action<>());
        return;
    }
    // Double quotes are taken out of a copy of the context, since remove() changes the string it
    // is called on: a "dark" tale is sent as a dark tale.
    const TranslationEpisodeStartInfo info(_langTypeDropdown->ValueIndex() + 1,
                                           QString(_contextInput->Text()).remove('"'), _glossaryAutoToggle->IsOn(),
                                           _episodesAutoCheck->IsOn(), _glossaryPathInput->Text());
    if (_onStart) {
        _onStart(info);
    }
    _dialogManager->Hide(this);
}

void OpenTranslationDialog::OnCloseClick() {
    // Hiding is handed over as an action instead of being done here, because the user may first
    // have to answer whether to drop the changes.
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _shown.Change(),
                    Action<>(Bind(this, [this] { _dialogManager->Hide(this); })));
}

void OpenTranslationDialog::OnFolderClick() {
    // The glossary file is typed in; there is no file picker.
}

void OpenTranslationDialog::OnDestroy() {
    _glossaryFolderToggle->OnValueChanged.Unsubscribe(this);
    _glossaryAutoToggle->OnValueChanged.Unsubscribe(this);
}

void GptTranslationItem::Describe(Describer<GptTranslationItem>& d) {
    using Self = GptTranslationItem;
    d.Template("UI/GptTranslations/pfGptProcessItem.prefab@main");
    d.Bind("ProcessName", &Self::_processName);
    d.Bind("DetailsButton", &Self::_detailsButton);
    d.Bind("RemoveButton", &Self::_removeButton);
    // The same node is bound twice: as a button, to allow or block clicks, and as a scene object,
    // to show or hide it.
    d.Bind("RemoveButton", &Self::_removeButtonObj);
    d.Bind("StateLoad", &Self::_stateLoad);
    d.Bind("StateCompleted", &Self::_stateCompleted);
    d.OnClick("DetailsButton", &Self::OnDetailsClick);
    d.OnClick("RemoveButton", &Self::OnRemoveClick);
    d.Created(&Self::Init);
}

void GptTranslationItem::Init(Ref<TranslationGptProcess> process, ProcessCallback onDetails, Action<> onRemove,
                              Action<> onNewProcess) {
    _process = std::move(process);
    _onDetails = std::move(onDetails);
    _onRemove = std::move(onRemove);
    _onNewProcess = std::move(onNewProcess);
    _process->OnDelete.Subscribe(this, [this] { TryRemove(); });
    _process->OnFinish.Subscribe(this, [this] { Refresh(); });
    // The dialog answers this callback by rebuilding its list, which destroys this row too, so
    // nothing that uses the row should follow the call.
    _process->OnAfterStart.Subscribe(this, [this] {
        if (_onNewProcess) {
            _onNewProcess();
        }
    });
    // A run that ended before the subscription will not report its end again, so the present state
    // is drawn at once.
    Refresh();
}

void GptTranslationItem::Refresh() {
    _processName->RenderText("<u>" + _process->Name);
    _stateCompleted->SetActive(_process->IsFinished);
    _stateLoad->SetActive(!_process->IsFinished);
    // A run restored after a restart has no live log to show until its process has ended.
    const bool waiting = _process->Type == TranslationGptProcessType::RESTORED && !_process->IsFinished;
    Paint(_detailsButton, waiting ? BUTTON_INACTIVE : BUTTON_ACTIVE, !waiting);
    _removeButtonObj->SetActive(_process->IsFinished);
    _removeButton->SetInteractable(_process->IsFinished);
}

void GptTranslationItem::OnDetailsClick() {
    if (_onDetails) {
        _onDetails(_process);
    }
}

void GptTranslationItem::OnRemoveClick() {
    TryRemove();
}

// Removal can start from a click, from the dialog's clean button or from the record's own
// OnDelete. IsRemoved is tested first, so a record that is already gone is not asked to remove
// itself again. If the record refuses, the row stays and the callback is not run.
void GptTranslationItem::TryRemove() {
    // A record removed elsewhere takes its row along.
    if (_process->IsRemoved() || _process->TryRemove()) {
        Owner()->Destroy();
        // Comes after the row's destruction, as the dialog uses it to lay out the rows that are
        // left.
        if (_onRemove) {
            _onRemove();
        }
    }
}

// The process is shared and can outlive the row. The handlers capture a plain `this`, so one left
// subscribed would call into a destroyed row.
void GptTranslationItem::OnDestroy() {
    _process->OnDelete.Unsubscribe(this);
    _process->OnFinish.Unsubscribe(this);
    _process->OnAfterStart.Unsubscribe(this);
}

void GptTranslationDialog::Describe(Describer<GptTranslationDialog>& d) {
    using Self = GptTranslationDialog;
    d.Template("UI/GptTranslations/pfGptTranslationToolDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Self::_l10n, &Self::_dialogManager, &Self::_uiService, &Self::_translationGpt);
    d.Bind("AiTranslatorPathInput", &Self::_aiTranslatorPathInput);
    d.Bind("NodeStateText", &Self::_nodeStateText);
    d.Bind("TsNodeStateText", &Self::_tsNodeStateText);
    d.Bind("NodeStateYes", &Self::_nodeStateYes);
    d.Bind("NodeStateNot", &Self::_nodeStateNot);
    d.Bind("NodeStateLoad", &Self::_nodeStateLoad);
    d.Bind("TsNodeStateYes", &Self::_tsNodeStateYes);
    d.Bind("TsNodeStateNot", &Self::_tsNodeStateNot);
    d.Bind("TsNodeStateLoad", &Self::_tsNodeStateLoad);
    d.Bind("ProcessesContent", &Self::_processesContent);
    d.OnClick("SaveSettingsButton", &Self::OnSaveSettingsClick);
    d.OnClick("SelectFolderButton", &Self::OnSelectFolderClick);
    d.OnClick("CleanButton", &Self::OnCleanFieldClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

void GptTranslationDialog::Init() {
    _translationGpt->ToIndicationProcess(false);
}

// Neither task is awaited, so the list of runs does not wait for the node checks.
void GptTranslationDialog::Start() {
    UpdateSettings().Forget();
    UpdateProcesses().Forget();
}

void GptTranslationDialog::ShowState(bool installed, const Ref<SceneObject>& yes, const Ref<SceneObject>& no,
                                     const Ref<UILabel>& label, const IL10nService& l10n) {
    yes->SetActive(installed);
    no->SetActive(!installed);
    label->RenderText(l10n.Message(installed ? "#componentInstalled" : "#componentNotInstalled"));
}

Task<> GptTranslationDialog::UpdateSettings() {
    _aiTranslatorPathInput->SetText(_translationGpt->TranslationGptToolPath());
    // Taken before the first await, so that a path typed while the checks run already counts as a
    // change.
    _shown = ShownForm(_aiTranslatorPathInput->Owner());
    const bool node = co_await _translationGpt->IsNodeInstall();
    const bool tsNode = co_await _translationGpt->IsTsNodeInstall();
    // The dialog may have been closed during either check, and its controls must not be touched
    // after that. Both load marks stay until both answers are in.
    if (IsDestroyed()) {
        co_return;
    }
    _nodeStateLoad->SetActive(false);
    _tsNodeStateLoad->SetActive(false);
    ShowState(node, _nodeStateYes, _nodeStateNot, _nodeStateText, *_l10n);
    ShowState(tsNode, _tsNodeStateYes, _tsNodeStateNot, _tsNodeStateText, *_l10n);
}

void GptTranslationDialog::OnSaveSettingsClick() {
    // A folder that does not exist is not stored: the user is told so, rather than that the settings are saved.
    const QString path = _aiTranslatorPathInput->Text();
    _translationGpt->SetTranslationGptToolPath(path);
    // Reading the path back shows whether it was accepted. If the stored path is /tools/a and the
    // user enters /missing, the setting still reads /tools/a and the save is reported as failed.
    // An empty field counts as not stored, even when the setting is empty as well.
    const bool stored = !path.isEmpty() && _translationGpt->TranslationGptToolPath() == path;
    if (stored) {
        // Renewed only on success, so a path that was refused still brings up the question on
        // closing.
        _shown = ShownForm(_aiTranslatorPathInput->Owner());
    }
    _dialogManager->ShowModal<Alert>(_l10n->Message(stored ? "#saveSettingsSuccess" : "#gptToolPathNotSaved"),
                                     Action<>());
}

void GptTranslationDialog::OnSelectFolderClick() {
    // The folder is typed in; there is no folder picker.
}

// Rebuilds the rows from the visible runs. A call that finds an earlier rebuild under way waits
// for it first; a finished waiter lets the call through at once.
Task<> GptTranslationDialog::UpdateProcesses() {
    if (_updateProcessesWaiter) {
        co_await _updateProcessesWaiter->GetTask();
    }
    const TaskSource<> waiter;
    // Set before any row is created, so that another rebuild or OnCleanFieldClick can wait for
    // this one. This pass completes it through the local variable, because the member may hold a
    // later pass's waiter by then.
    _updateProcessesWaiter = waiter;
    try {
        // The runs are gathered before the first row is awaited, so the loop below does not walk
        // the service's list while that list may change.
        QList<Ref<TranslationGptProcess>> visible;
        for (const Ref<TranslationGptProcess>& process : _translationGpt->CurrentProcesses()) {
            if (process->IsVisible) {
                visible << process;
            }
        }
        if (!visible.isEmpty() && !IsDestroyed()) {
            if (!_processViewRoot) {
                // The bound object may be the content node itself or a parent of it. The result is
                // kept for later rebuilds and for the layout callback.
                _processViewRoot = _processesContent->Name() == u"Content"
                                       ? _processesContent
                                       : _processesContent->FindDescendant("Content");
            }
            for (const Ref<GptTranslationItem>& item : _currentProcessItemList) {
                // Rows that removed themselves since the last rebuild are null here and are
                // skipped.
                if (item) {
                    item->Owner()->Destroy();
                }
            }
            _currentProcessItemList.clear();
            for (const Ref<TranslationGptProcess>& process : visible) {
                // Rows are awaited one at a time, which keeps them in the order of the service's
                // list.
                const Ref<GptTranslationItem> item = co_await _uiService->CreateAsync<GptTranslationItem>(
                    _processViewRoot, process,
                    GptTranslationItem::ProcessCallback(
                        Bind(this, [this](const Ref<TranslationGptProcess>& shown) { OnClickDetails(shown); })),
                    Action<>(Bind(this, [this] { _processViewRoot->ForceLayout(); })),
                    Action<>(Bind(this, [this] { UpdateProcesses().Forget(); })));
                _currentProcessItemList.push_back(item);
            }
        }
    } catch (...) {
        // The waiter must be completed on failure too, or the next rebuild and OnCleanFieldClick
        // would wait forever. An error after the dialog has been destroyed is dropped, as creating
        // rows for a closed dialog may well fail; any other is passed on.
        waiter.TrySetResult();
        if (!IsDestroyed()) {
            throw;
        }
        co_return;
    }
    waiter.TrySetResult();
}

void GptTranslationDialog::OnClickDetails(const Ref<TranslationGptProcess>& process) {
    _dialogManager->ShowModal<GptTranslationDetails>(process);
}

// Removes the rows whose runs have ended and leaves the others. It waits for a rebuild under way,
// so that rows still being created are covered as well.
Task<> GptTranslationDialog::OnCleanFieldClick() {
    if (_updateProcessesWaiter) {
        co_await _updateProcessesWaiter->GetTask();
    }
    // Loops over a copy, since a removal runs callbacks, and a change to the list from one of them
    // would break the loop.
    for (const Ref<GptTranslationItem>& item : std::vector(_currentProcessItemList)) {
        if (item) {
            item->TryRemove();
        }
    }
    std::erase_if(_currentProcessItemList, [](const Ref<GptTranslationItem>& item) { return !item; });
}

void GptTranslationDialog::OnCloseClick() {
    CloseUnlessKept(*_dialogManager.Require(), *_l10n, _shown.Change(), Action<>(Bind(this, [this] {
        _translationGpt->ToIndicationProcess(false);
        _dialogManager->Hide(this);
    })));
}

void GptTranslationDetails::Describe(Describer<GptTranslationDetails>& d) {
    using Self = GptTranslationDetails;
    d.Template("UI/GptTranslations/pfGptProcessDialog.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Self::_l10n, &Self::_dialogManager);
    d.Bind("MessageLog", &Self::_messageLog);
    d.Bind("ProcessName", &Self::_processName);
    d.Bind("State", &Self::_state);
    d.Bind("OpenGlossaryButton", &Self::_openGlossaryButton);
    d.Bind("ContinueButton", &Self::_continueButton);
    d.Bind("LogButton", &Self::_logButton);
    d.Bind("GlossaryBlock", &Self::_glossaryBlock);
    d.Bind("CloseButton", &Self::_closeButton);
    d.OnClick("OpenGlossaryButton", &Self::OnOpenGlossaryClick);
    d.OnClick("ContinueButton", &Self::OnContinueClick);
    d.OnClick("PathButton", &Self::OnPathClick);
    d.OnClick("LogButton", &Self::OnLogClick);
    d.OnClick("CloseButton", &Self::OnCloseClick);
    d.Created(&Self::Init);
}

// Cuts the tag only at the very start. A log without it comes back unchanged, and a log that holds
// nothing else gives an empty text.
QString GptTranslationDetails::ShownLog(const QString& log) {
    return log.startsWith(TranslationGptProcess::LOG_TAG) ? log.mid(QString(TranslationGptProcess::LOG_TAG).size())
                                                          : log;
}

void GptTranslationDetails::Init(Ref<TranslationGptProcess> process) {
    _process = std::move(process);
    _process->OnFinish.Subscribe(this, [this] { Refresh(); });
    _inited = true;
    Refresh();
}

void GptTranslationDetails::Start() {
    RefreshLog().Forget();
    _closeButton->SetActive(true);
}

// Redraws the log at intervals until the run ends or the dialog is destroyed. The first pass draws
// in any case, so a run that had ended before opening shows its log once and the second pass
// returns. When a run ends later, Refresh draws the final text on OnFinish, so the loop can stop
// without drawing again.
Task<> GptTranslationDetails::RefreshLog() {
    for (bool first = true; !IsDestroyed(); first = false) {
        if (_inited && !first && _process->IsFinished) {
            co_return;
        }
        _messageLog->RenderText(ShownLog(_process->LogText()));
        // The token ends the wait together with the dialog, so the loop does not wake up for
        // destroyed controls.
        co_await Delay(1, Owner()->DestroyToken());
    }
}

void GptTranslationDetails::Refresh() {
    _processName->RenderText("<u>" + _process->Name);
    _state->RenderText(_l10n->Message(_process->IsFinished ? "#gptProcessStateFinished" : "#gptProcessStatePending"));
    Paint(_logButton, _process->IsFinished ? LOG_ACTIVE : LOG_INACTIVE, _process->IsFinished);
    _messageLog->RenderText(ShownLog(_process->LogText()));
    const Ref<TranslationGptProcessGlossary> glossary = _process.As<TranslationGptProcessGlossary>();
    // Hidden first, so that it stays hidden in both cases that show no glossary: a run of another
    // type, and a glossary file that does not exist.
    _glossaryBlock->SetActive(false);
    if (!glossary) {
        return;
    }
    _glossaryPath = glossary->GlossaryPath;
    if (QFile::exists(_glossaryPath)) {
        _glossaryBlock->SetActive(true);
        // Opening and continuing are allowed together: the run has ended, it does not go on by
        // itself, and its follow-up is not already starting. For an automatic run the block still
        // shows, with both buttons blocked.
        const bool canContinue = glossary->IsFinished && !glossary->IsAutoTranslation && !glossary->IsAfterStarting;
        _openGlossaryButton->SetInteractable(canContinue);
        _continueButton->SetInteractable(canContinue);
    }
}

void GptTranslationDetails::OnOpenGlossaryClick() {
    OpenOrSay(*_dialogManager.Require(), *_l10n, _glossaryPath);
}

// Checks nothing itself: it relies on Refresh, which enables the button only when the follow-up
// may be started.
void GptTranslationDetails::OnContinueClick() {
    _process->StartAfter();
    OnCloseClick();
}

void GptTranslationDetails::OnPathClick() {
    // The folder is worked out from the run's name. With all spaces removed, "Run | en | Book"
    // splits into Run, en and Book, which gives the folder Book_EN under the translated books. A
    // name with fewer than three parts opens nothing.
    const QStringList parts = QString(_process->Name).remove(' ').split('|');
    if (parts.size() > 2) {
        const QString folder = QDir(ExportFiles::TranslatedBooksPath()).filePath(parts[2] + '_' + parts[1].toUpper());
        OpenOrSay(*_dialogManager.Require(), *_l10n, folder);
    }
}

void GptTranslationDetails::OnLogClick() {
    // The callback serves the case where the log cannot be opened, and tells the user which path
    // it was.
    _process->TryOpenLogFile(Action<QString>(
        Bind(this, [this](const QString& path) { SayNotOpened(*_dialogManager.Require(), *_l10n, path); })));
}

void GptTranslationDetails::OnCloseClick() {
    _dialogManager->Hide(this);
}

void GptTranslationDetails::OnDestroy() {
    // Only the event needs releasing here; the log loop ends through its destroy token.
    _process->OnFinish.Unsubscribe(this);
}

} // namespace Taleon::Editor
