/*
 * Runs the dialog that takes a description, a publish switch and an engine version for saving a
 * script, and lists the findings of its check. ValidateItemPanel draws one finding as a row and
 * can be refilled with another. In the dialog, Init fills the controls and Start gives the keys
 * their first stop; from then on _stop says which control the keys act on, and SetStop moves it.
 * The publish switch decides whether the version can be chosen and reached. Saving hands a
 * ScriptSaveInfo to the callback, while closing runs _onClose instead.
 */
#include "editor/chapter/ui/SaveScriptDialog.h"

#include "core/l10n/IL10nService.h"
#include "editor/base/config/EditorConfig.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/base/ui/ToolHint.h"
#include "editor/script/service/validate/FindingText.h"
#include "engine/EngineVersionConfig.h"
#include "platform/scene/Controls.h"
#include "platform/scene/Input.h"
#include "platform/scene/SceneObject.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"
#include "ui/recycling/RecyclingList.h"

#include <algorithm>

namespace Taleon::Editor {

void ValidateItemPanel::Describe(Describer<ValidateItemPanel>& d) {
    d.Template("UI/ChapterEditor/Validate/pfValidateItemPanel@main");
    d.Inject(&ValidateItemPanel::_texts);
    d.Bind("Text", &ValidateItemPanel::_text);
    d.Bind("ErrorIcon", &ValidateItemPanel::_errorIcon);
    d.Bind("WarningIcon", &ValidateItemPanel::_warningIcon);
    d.Bind("InfoIcon", &ValidateItemPanel::_infoIcon);
    d.OnClick("RowButton", &ValidateItemPanel::OnClick);
    d.Created(&ValidateItemPanel::Init);
}

void ValidateItemPanel::Init(RowAnnotation annotation, int textLength, Action<RowAnnotation> onClick) {
    // Set before Show, which cuts the row's text by it.
    _textLength = textLength;
    _onClick = std::move(onClick);
    Show(std::move(annotation));
}

void ValidateItemPanel::Show(RowAnnotation annotation) {
    _annotation = std::move(annotation);
    // The text for display goes into a copy, so that _annotation, which OnClick hands on, stays as
    // it came.
    RowAnnotation shown = _annotation;
    shown.Text = FindingText(*_texts, _annotation);
    _text->RenderText(RowText(shown, _textLength));
    // The row keeps its length; the whole finding is in its hint.
    if (const Ref<ToolHint> hint = Owner()->FindDescendant("RowButton")->GetComponent<ToolHint>()) {
        // An uncut row gets an empty hint, since a refilled panel could still have the hint of the
        // finding before it.
        hint->SetText(_textLength != WHOLE_TEXT && shown.Text.size() > _textLength ? RowText(shown, WHOLE_TEXT)
                                                                                   : QString());
    }
    _errorIcon->SetActive(_annotation.Type == AnnotationType::ERROR);
    _warningIcon->SetActive(_annotation.Type == AnnotationType::WARNING);
    _infoIcon->SetActive(_annotation.Type == AnnotationType::INFO);
}

void ValidateItemPanel::SetMarked(bool marked) {
    Owner()->View().Write("marked", marked);
}

void ValidateItemPanel::OnClick() {
    if (_onClick) {
        _onClick(_annotation);
    }
}

QString ValidateItemPanel::RowText(const RowAnnotation& annotation, int textLength) {
    QString text = annotation.Text;
    if (textLength != WHOLE_TEXT && text.size() > textLength) {
        text = text.left(textLength) + "...";
    }
    return "[" + QString::number(annotation.Line + 1) + "] " + text;
}

void SaveScriptDialog::Describe(Describer<SaveScriptDialog>& d) {
    d.Template("UI/ChapterEditor/pfSaveScriptDialog@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&SaveScriptDialog::_dialogManager, &SaveScriptDialog::_uiService, &SaveScriptDialog::_config,
             &SaveScriptDialog::_texts);
    d.Bind("DescriptionInput", &SaveScriptDialog::_descriptionInput);
    d.Bind("PublishToggle", &SaveScriptDialog::_publishToggle);
    d.Bind("EngineVersionDropdown", &SaveScriptDialog::_versionsDropdown);
    d.Bind("SaveButton", &SaveScriptDialog::_saveButton);
    d.Bind("ValidateScroller", &SaveScriptDialog::_findingsList);
    d.Bind("FindingsTitle", &SaveScriptDialog::_findingsTitle);
    d.OnClick("SaveButton", &SaveScriptDialog::OnSaveClick);
    d.OnClick("CloseButton", &SaveScriptDialog::OnCloseClick);
    d.Created(&SaveScriptDialog::Init);
}

void SaveScriptDialog::Init(Ref<ScriptRevision> revision, ValidateResult validateResult, bool canPublish,
                            SaveCallback callback, Action<> onClose) {
    _revision = std::move(revision);
    _callback = std::move(callback);
    _onClose = std::move(onClose);
    // The switch keeps the state its template gives it: off, so that nothing is published unasked.
    _publishToggle->Owner()->SetActive(canPublish);
    _publishToggle->OnValueChanged.Subscribe(this, &SaveScriptDialog::OnToggleChange);
    ShowFindings(std::move(validateResult.Annotations));
    FillVersions();
    _descriptionInput->OnTextValueChanged.Subscribe(this, &SaveScriptDialog::ValidateDescription);
    // Taken after the controls are filled, so that the defaults set above do not count as the
    // author's changes when OnCloseClick asks for them.
    _shown = ShownForm(Owner());
}

void SaveScriptDialog::Start() {
    // What changed is written first: the keys go there without a click.
    SetStop(Stop::DESCRIPTION);
    Input::KeyPressed().Subscribe(this, &SaveScriptDialog::OnKey);
    // A click into the description takes the keyboard there from wherever it was.
    if (const Ref<InputField> field = _descriptionInput->Owner()->GetComponent<InputField>()) {
        field->OnFocusChanged.Subscribe(this, [this](bool focused) {
            if (focused && _stop != Stop::DESCRIPTION) {
                SetStop(Stop::DESCRIPTION);
            }
        });
    }
}

void SaveScriptDialog::Update() {
    // Remembers the state as of the latest frame. When a key closes a question over the dialog,
    // the dialog may be on top again by the time OnKey runs, but this is still false and the key
    // is not used twice.
    _wasTop = _dialogManager->IsDialogTop(ControllerType::Of<SaveScriptDialog>());
}

void SaveScriptDialog::OnKey(int key, Qt::KeyboardModifiers modifiers) {
    // A question over the dialog has the keys, also the one that closes it; Escape is the close button's, through the
    // editor's dialog keys.
    if (!_wasTop || !_dialogManager->IsDialogTop(ControllerType::Of<SaveScriptDialog>())) {
        return;
    }
    const bool onVersion = _stop == Stop::VERSION;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With the versions' list open, Return takes the version and leaves the list; else it saves.
        if (onVersion && ListOpen() && !modifiers.testFlag(Qt::ControlModifier)) {
            SetListOpen(false);
        } else {
            // Return saves from whichever stop has the keys, the description included; with
            // Control it saves even while the list is open.
            OnSaveClick();
        }
        break;
    case Qt::Key_Tab:
    // Shift+Tab can arrive as Backtab or as Tab with Shift held, and both go backwards.
    case Qt::Key_Backtab: MoveStop(key == Qt::Key_Tab && !modifiers.testFlag(Qt::ShiftModifier)); break;
    case Qt::Key_Space:
        if (_stop == Stop::PUBLISH) {
            _publishToggle->SetIsOn(!_publishToggle->IsOn());
        } else if (onVersion) {
            SetListOpen(!ListOpen());
        } else if (_stop == Stop::SAVE) {
            OnSaveClick();
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // An empty list would make last -1, and clamp needs its upper bound to be no less than its
        // lower one. With three options last is 2, so Down on index 2 stays there: the arrows stop
        // at the ends, unlike Tab, which wraps.
        if (onVersion && !_versionsDropdown->IsEmpty()) {
            const int last = _versionsDropdown->OptionCount() - 1;
            _versionsDropdown->SetValueIndex(
                std::clamp(_versionsDropdown->ValueIndex() + (key == Qt::Key_Down ? 1 : -1), 0, last));
        }
        break;
    default: break;
    }
}

// Worked out anew at each move, because the switch may be hidden and the version can be reached
// only while it is interactable. The order here is the order of Tab.
std::vector<SaveScriptDialog::Stop> SaveScriptDialog::Stops() const {
    std::vector<Stop> stops{Stop::DESCRIPTION};
    if (_publishToggle->Owner()->IsActiveInHierarchy()) {
        stops.push_back(Stop::PUBLISH);
    }
    if (_versionsDropdown->Interactable()) {
        stops.push_back(Stop::VERSION);
    }
    stops.push_back(Stop::SAVE);
    return stops;
}

void SaveScriptDialog::SetStop(Stop stop) {
    // Set before the focus changes: the focus listener from Start compares with _stop, and would
    // call SetStop again if it still held the old place.
    _stop = stop;
    if (const Ref<InputField> field = _descriptionInput->Owner()->GetComponent<InputField>()) {
        field->SetFocused(stop == Stop::DESCRIPTION);
    }
    _publishToggle->Owner()->View().Write("keyFocus", stop == Stop::PUBLISH);
    _versionsDropdown->Owner()->View().Write("keyFocus", stop == Stop::VERSION);
    _saveButton->Owner()->View().Write("keyFocus", stop == Stop::SAVE);
}

void SaveScriptDialog::MoveStop(bool forward) {
    // The list is folded first, so that it does not stay open once the keys have left it.
    SetListOpen(false);
    const std::vector<Stop> stops = Stops();
    const auto count = std::ptrdiff_t(stops.size());
    // A place that has gone meanwhile (the version, once the switch is off) counts as the switch before it.
    auto at = std::ranges::find(stops, _stop);
    if (at == stops.end()) {
        at = std::ranges::find(stops, Stop::PUBLISH);
    }
    const std::ptrdiff_t index = at - stops.begin();
    // The remainder of a negative number is negative in C++, hence the added count. With three
    // stops, going back from index 0 gives (-1 % 3 + 3) % 3 = 2, the last one; going forward from
    // 2 gives 0.
    SetStop(stops[std::size_t(((index + (forward ? 1 : -1)) % count + count) % count)]);
}

bool SaveScriptDialog::ListOpen() const {
    return _versionsDropdown->Owner()->View().Read<bool>("expanded");
}

void SaveScriptDialog::SetListOpen(bool open) {
    if (ListOpen() != open) {
        _versionsDropdown->Owner()->View().Write("expanded", open);
    }
}

void SaveScriptDialog::ShowFindings(std::vector<RowAnnotation> findings) {
    _findingsTitle->SetActive(!findings.empty());
    _findings.Show(_findingsList, _uiService, std::move(findings));
}

// Takes the versions by value, so that sorting leaves the caller's list alone. Ids 1, 3, 2 are set
// in the order 3, 2, 1, newest first. `texts` may be null, and the configured description then
// stands.
OrderedMap<QString, QString> SaveScriptDialog::VersionOptions(std::vector<VersionItemConfig> versions,
                                                              const IL10nService* texts) {
    std::ranges::sort(versions, std::greater<>(), &VersionItemConfig::Id);
    OrderedMap<QString, QString> options;
    for (const VersionItemConfig& version : versions) {
        const QString id = QString::number(version.Id);
        // The built-in list describes a version in English; the interface's texts have it in each language.
        const QString key = "engineVersion" + id;
        const QString description =
            texts && texts->HasTranslation(key) ? texts->Message("#" + key) : version.Description;
        options.Set(id, "[" + id + "] - " + description);
    }
    return options;
}

// The revision's own version wins if it is still listed, else the highest id. With versions 3, 5
// and 4, a revision on 4 gives "4", while one on 2, or no revision, gives "5". An empty list gives
// an empty key.
QString SaveScriptDialog::SelectedVersionKey(const std::vector<VersionItemConfig>& versions,
                                             const ScriptRevision* revision) {
    const auto newest = std::ranges::max_element(versions, {}, &VersionItemConfig::Id);
    QString key = newest == versions.end() ? QString() : QString::number(newest->Id);
    if (revision) {
        const bool listed = std::ranges::any_of(
            versions, [revision](const VersionItemConfig& version) { return version.Id == revision->EngineVersion; });
        if (listed) {
            key = QString::number(revision->EngineVersion);
        }
    }
    return key;
}

void SaveScriptDialog::FillVersions() {
    const std::vector<VersionItemConfig>& versions = _config->EngineVersion()->Versions();
    _versionsDropdown->AddOptions(VersionOptions(versions, _texts.Get()));
    _versionsDropdown->SetInteractable(false);
    // Chosen after the options are added, as the key names one of them. The dropdown stays locked
    // until OnToggleChange reports the switch on.
    _versionsDropdown->SetValue(SelectedVersionKey(versions, _revision.Get()));
}

// Cuts whatever goes over the limit, typed or pasted. Should SetText report a change in turn, the
// text then fits and the second call does nothing.
void SaveScriptDialog::ValidateDescription(const QString& text) {
    if (text.size() > DESCRIPTION_LENGTH) {
        _descriptionInput->SetText(text.left(DESCRIPTION_LENGTH));
    }
}

void SaveScriptDialog::OnToggleChange(bool on) {
    _versionsDropdown->SetInteractable(on);
    if (!on) {
        SetListOpen(false);
        // A locked dropdown is no stop, so the keys step back to the switch that locked it.
        if (_stop == Stop::VERSION) {
            SetStop(Stop::PUBLISH);
        }
    }
}

void SaveScriptDialog::OnSaveClick() {
    ScriptSaveInfo info;
    info.Publish = _publishToggle->IsOn();
    info.Description = _descriptionInput->Text().isNull() ? QString("") : _descriptionInput->Text();
    // The version counts only for a published save; otherwise 0 is sent, whatever the dropdown
    // shows.
    info.EngineVersion = info.Publish ? _versionsDropdown->Value().toInt() : 0;
    // Emptied before the call, so that a second click or Return cannot save twice, even if the
    // callback leads back here.
    const SaveCallback callback = std::exchange(_callback, nullptr);
    if (callback) {
        callback(info);
    }
    _dialogManager->Hide(this);
}

void SaveScriptDialog::OnCloseClick() {
    // A description typed is the author's work: it goes only when they say so, as a new chapter's form does.
    CloseUnlessKept(*_dialogManager.Require(), *_texts, TypedIf(!_descriptionInput->Text().isEmpty()) | _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })), Action<>(Bind(this, [this] { SetStop(_stop); })));
}

void SaveScriptDialog::Close() {
    _dialogManager->Hide(this);
    // Taken out before it runs, so that it is called at most once. OnSaveClick hides the dialog
    // without coming through here, so a save does not run it.
    if (const Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

void SaveScriptDialog::OnDestroy() {
    // The key event belongs to Input and not to the dialog, so the subscription made in Start has
    // to be ended here.
    Input::KeyPressed().Unsubscribe(this);
    if (_descriptionInput) {
        _descriptionInput->OnTextValueChanged.Unsubscribe(this);
    }
}

} // namespace Taleon::Editor
