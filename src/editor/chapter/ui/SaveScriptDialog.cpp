#include "editor/chapter/ui/SaveScriptDialog.h"

#include "core/l10n/IL10nService.h"
#include "editor/base/config/EditorConfig.h"
#include "editor/base/ui/ToolHint.h"
#include "editor/script/service/validate/FindingText.h"
#include "engine/EngineVersionConfig.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "ui/forms/Dropdown.h"
#include "ui/forms/Inputs.h"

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
    _annotation = std::move(annotation);
    _onClick = std::move(onClick);
    RowAnnotation shown = _annotation;
    shown.Text = FindingText(*_texts, _annotation);
    _text->RenderText(RowText(shown, textLength));
    // The row keeps its length; the whole finding is in its hint.
    if (const Ref<ToolHint> hint = Owner()->FindDescendant("RowButton")->GetComponent<ToolHint>()) {
        hint->SetText(textLength != WHOLE_TEXT && shown.Text.size() > textLength ? RowText(shown, WHOLE_TEXT)
                                                                                 : QString());
    }
    _errorIcon->SetActive(_annotation.Type == AnnotationType::ERROR);
    _warningIcon->SetActive(_annotation.Type == AnnotationType::WARNING);
    _infoIcon->SetActive(_annotation.Type == AnnotationType::INFO);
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
    d.Bind("Content", &SaveScriptDialog::_content);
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
    CreateAnnotationRows(validateResult.Annotations);
    FillVersions();
    _descriptionInput->OnTextValueChanged.Subscribe(this, &SaveScriptDialog::ValidateDescription);
}

void SaveScriptDialog::Start() {
    // What changed is written first: the keys go there without a click.
    if (const Ref<InputField> field = _descriptionInput->Owner()->GetComponent<InputField>()) {
        field->SetFocused(true);
    }
}

void SaveScriptDialog::CreateAnnotationRows(const std::vector<RowAnnotation>& annotations) {
    _findingsTitle->SetActive(!annotations.empty());
    for (const RowAnnotation& annotation : annotations) {
        _uiService->CreateAsync<ValidateItemPanel>(_content, annotation, ANNOTATION_LENGTH, Action<RowAnnotation>())
            .Forget();
    }
}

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
    _versionsDropdown->SetValue(SelectedVersionKey(versions, _revision.Get()));
}

void SaveScriptDialog::ValidateDescription(const QString& text) {
    if (text.size() > DESCRIPTION_LENGTH) {
        _descriptionInput->SetText(text.left(DESCRIPTION_LENGTH));
    }
}

void SaveScriptDialog::OnToggleChange(bool on) {
    _versionsDropdown->SetInteractable(on);
}

void SaveScriptDialog::OnSaveClick() {
    ScriptSaveInfo info;
    info.Publish = _publishToggle->IsOn();
    info.Description = _descriptionInput->Text().isNull() ? QString("") : _descriptionInput->Text();
    info.EngineVersion = info.Publish ? _versionsDropdown->Value().toInt() : 0;
    const SaveCallback callback = std::exchange(_callback, nullptr);
    if (callback) {
        callback(info);
    }
    _dialogManager->Hide(this);
}

void SaveScriptDialog::OnCloseClick() {
    _dialogManager->Hide(this);
    if (const Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

void SaveScriptDialog::OnDestroy() {
    if (_descriptionInput) {
        _descriptionInput->OnTextValueChanged.Unsubscribe(this);
    }
}

} // namespace Taleon::Editor
