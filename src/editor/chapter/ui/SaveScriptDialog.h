#pragma once

#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/chapter/ui/FindingRows.h"
#include "editor/script/model/ScriptRecords.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "platform/base/OrderedMap.h"
#include "ui/Controller.h"

namespace Taleon {
class Button;
class Dropdown;
class IL10nService;
class RecyclingList;
class TextInput;
class Toggle;
struct VersionItemConfig;
} // namespace Taleon

namespace Taleon::Editor {

class EditorConfig;

/// One finding of a script check in a list: its line, counted from 1, its text and its kind's icon. The text wraps, and
/// the row grows with it; a text cut short is whole in the row's hint.
class ValidateItemPanel final : public Component {
public:
    /// A `textLength` that shows the text whole.
    static constexpr int WHOLE_TEXT = 0;

    static void Describe(Describer<ValidateItemPanel>& d);
    void Init(RowAnnotation annotation, int textLength, Action<RowAnnotation> onClick);
    /// Shows another finding in the same row, as a list reuses its rows.
    void Show(RowAnnotation annotation);
    /// Rings the row as the one that the keyboard stands on.
    void SetMarked(bool marked);
    void OnClick();
    const RowAnnotation& Annotation() const { return _annotation; }

    /// "[line] text", the text cut to `textLength` characters followed by "..." when it is longer (and not
    /// `WHOLE_TEXT`).
    static QString RowText(const RowAnnotation& annotation, int textLength);

private:
    Ref<IL10nService> _texts;
    Ref<UILabel> _text;
    Ref<SceneObject> _errorIcon;
    Ref<SceneObject> _warningIcon;
    Ref<SceneObject> _infoIcon;
    RowAnnotation _annotation;
    int _textLength = WHOLE_TEXT;
    Action<RowAnnotation> _onClick;
};

/// The question before a save: the findings of the check, of which only the rows in view are made, a description, and
/// for those who may publish the publish switch with the engine version to publish for. It hands the answer back and
/// leaves the saving to its caller. It is whole by keys: Return or Ctrl+Return saves; Tab and Shift+Tab walk the
/// description, the switch, the version and the save button, a ring showing where the keyboard is; Space toggles the
/// switch, opens and closes the versions' list and presses the button, and Up and Down choose the version. Escape,
/// through the close button, asks before a typed description is thrown away.
class SaveScriptDialog final : public Component {
public:
    /// The places of the keyboard, in their order.
    enum class Stop { DESCRIPTION, PUBLISH, VERSION, SAVE };

    static constexpr int ANNOTATION_LENGTH = 100;
    static constexpr int DESCRIPTION_LENGTH = 255;
    using SaveCallback = Action<ScriptSaveInfo>;

    static void Describe(Describer<SaveScriptDialog>& d);
    void Init(Ref<ScriptRevision> revision, ValidateResult validateResult, bool canPublish, SaveCallback callback,
              Action<> onClose);
    void Start() override;
    void Update() override;
    void OnSaveClick();
    void OnCloseClick();

    /// The versions newest first, each keyed by its id and shown as "[id] - description", the description in the
    /// interface language where `texts` has one for the version.
    static OrderedMap<QString, QString> VersionOptions(std::vector<VersionItemConfig> versions,
                                                       const IL10nService* texts = nullptr);
    /// The key to select: the revision's version while it is still listed, else the newest.
    static QString SelectedVersionKey(const std::vector<VersionItemConfig>& versions, const ScriptRevision* revision);

    const Ref<Toggle>& PublishToggle() const { return _publishToggle; }
    const Ref<Dropdown>& VersionsDropdown() const { return _versionsDropdown; }
    const Ref<TextInput>& DescriptionInput() const { return _descriptionInput; }
    Stop KeyStop() const { return _stop; }

private:
    void OnDestroy() override;
    void FillVersions();
    void ValidateDescription(const QString& text);
    void OnToggleChange(bool on);
    void ShowFindings(std::vector<RowAnnotation> findings);
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    /// The places that take the keyboard now: the switch only where it is shown, the version only while it is on.
    std::vector<Stop> Stops() const;
    /// Puts the keyboard there: the description takes the keys as text, any other place shows the ring.
    void SetStop(Stop stop);
    void MoveStop(bool forward);
    bool ListOpen() const;
    void SetListOpen(bool open);
    void Close();

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<EditorConfig> _config;
    Ref<IL10nService> _texts;
    Ref<TextInput> _descriptionInput;
    Ref<Toggle> _publishToggle;
    Ref<Dropdown> _versionsDropdown;
    Ref<Button> _saveButton;
    Ref<RecyclingList> _findingsList;
    Ref<SceneObject> _findingsTitle;
    SaveCallback _callback;
    Action<> _onClose;
    ShownForm _shown;
    Ref<ScriptRevision> _revision;
    FindingRows _findings{ANNOTATION_LENGTH};
    Stop _stop = Stop::DESCRIPTION;
    /// The dialog was the topmost at the latest frame: a key that answered a question over it is not its own.
    bool _wasTop = false;
};

} // namespace Taleon::Editor
