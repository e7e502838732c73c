/*
 * Runs the editor's message and question dialogs. Describe ties the labels and buttons of a
 * template to the class, Init fills in the texts and callbacks, and a click hides the dialog and
 * runs the stored callback. A callback is taken out of its field before it runs, so a second click
 * finds nothing to run again. The order differs: the alerts and the question with Cancel hide
 * first, while the two-answer questions and the script choice run the callback first.
 */
#include "editor/base/dialogs/Alert.h"

#include "platform/scene/Input.h"

namespace Taleon::Editor {
namespace {

constexpr auto DIALOG_FOG = "UI/Fog/pfDarkFog.prefab@main";

bool IsCloseKey(int key) {
    // Qt reports the main Enter key and the one on the keypad as two different codes.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void Run(const Action<>& callback) {
    // Callers may leave an action out; an empty one is skipped, not called.
    if (callback) {
        callback();
    }
}

} // namespace

void Alert::Describe(Describer<Alert>& d) {
    d.Template("UI/Dialog/pfAlert.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&Alert::_dialogManager);
    d.Bind("MessageText", &Alert::_messageText);
    d.OnClick("OkButton", &Alert::Close);
    d.OnClick("CloseButton", &Alert::Close);
    d.Created(&Alert::Init);
}

void Alert::Init(const QString& message, Action<> onClose) {
    _messageText->RenderText(message);
    _onClose = std::move(onClose);
}

void Alert::Close() {
    // Hidden before the callback, so that a dialog the callback opens comes after this one has
    // been told to go.
    _dialogManager->Hide(this);
    Run(std::exchange(_onClose, nullptr));
}

void AlertWithoutButton::Describe(Describer<AlertWithoutButton>& d) {
    d.Template("UI/Dialog/pfAlertWithoutButton.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&AlertWithoutButton::_dialogManager);
    d.Bind("MessageText", &AlertWithoutButton::_messageText);
    d.Created(&AlertWithoutButton::Init);
}

void AlertWithoutButton::Init(const QString& message, Action<> onClose) {
    _messageText->RenderText(message);
    _onClose = std::move(onClose);
}

// No button is bound to this: the code that showed the message has to call it when its work ends,
// and that call is also what runs the callback.
void AlertWithoutButton::Close() {
    _dialogManager->Hide(this);
    Run(std::exchange(_onClose, nullptr));
}

// Names no template, since each derived question brings its own and takes these bindings through
// Base. Their templates therefore need children with these names.
void ConfirmModel::Describe(Describer<ConfirmModel>& d) {
    d.Inject(&ConfirmModel::_dialogManager);
    d.Bind("TitleText", &ConfirmModel::_titleText);
    d.Bind("MessageText", &ConfirmModel::_messageText);
    d.OnClick("YesButton", &ConfirmModel::OnYesClick);
    d.OnClick("NoButton", &ConfirmModel::OnNoClick);
    d.Created(&ConfirmModel::Init);
}

void ConfirmModel::Init(const QString& title, const QString& message, Action<> yesCallback, Action<> noCallback) {
    _titleText->RenderText(title);
    _messageText->RenderText(message);
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
}

// The action runs while the question is still up, so whatever it opens appears before this one is
// hidden. The other answer is then dropped, and a later click on No runs nothing.
void ConfirmModel::OnYesClick() {
    Run(std::exchange(_yesCallback, nullptr));
    _noCallback = nullptr;
    Close();
}

void ConfirmModel::OnNoClick() {
    Run(std::exchange(_noCallback, nullptr));
    _yesCallback = nullptr;
    Close();
}

// Gives no answer: called on its own, it hides the question and runs neither callback.
void ConfirmModel::Close() {
    _dialogManager->Hide(this);
}

// The keys read the default answer as the question first comes on top, after this.
void ConfirmModel::StartOnNo() {
    // The value is the name of the button bound in ConfirmModel::Describe, so the two have to be
    // renamed together.
    Owner()->View().Write("defaultName", QString("NoButton"));
}

void Confirm::Describe(Describer<Confirm>& d) {
    d.Template("UI/Dialog/pfConfirm.prefab@main").Fog(DIALOG_FOG);
    d.Base<ConfirmModel>();
}

void ConfirmKeeping::Describe(Describer<ConfirmKeeping>& d) {
    d.Template("UI/Dialog/pfConfirm.prefab@main").Fog(DIALOG_FOG);
    d.Base<ConfirmModel>();
    d.Created(&ConfirmKeeping::Init);
}

// Takes the same arguments as the base's Init, which does the filling; the only addition is the
// keyboard's starting place.
void ConfirmKeeping::Init(const QString& title, const QString& message, Action<> yesCallback, Action<> noCallback) {
    ConfirmModel::Init(title, message, std::move(yesCallback), std::move(noCallback));
    StartOnNo();
}

void ConfirmWithCancel::Describe(Describer<ConfirmWithCancel>& d) {
    d.Template("UI/Dialog/pfConfirmWithCancel.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&ConfirmWithCancel::_dialogManager);
    d.Bind("TitleText", &ConfirmWithCancel::_titleText);
    d.Bind("MessageText", &ConfirmWithCancel::_messageText);
    d.OnClick("YesButton", &ConfirmWithCancel::OnYesClick);
    d.OnClick("NoButton", &ConfirmWithCancel::OnNoClick);
    d.OnClick("CancelButton", &ConfirmWithCancel::OnCancelClick);
    // The close button counts as Cancel and not as No, so the caller can tell a dismissed question
    // from a refused one.
    d.OnClick("CloseButton", &ConfirmWithCancel::OnCancelClick);
    d.Created(&ConfirmWithCancel::Init);
}

void ConfirmWithCancel::Init(const QString& title, const QString& message, Action<> yesCallback, Action<> noCallback,
                             Action<> cancelCallback) {
    _titleText->RenderText(title);
    _messageText->RenderText(message);
    _yesCallback = std::move(yesCallback);
    _noCallback = std::move(noCallback);
    _cancelCallback = std::move(cancelCallback);
}

// One answer only: the others are dropped before the chosen one runs.
void ConfirmWithCancel::Answer(Action<> ConfirmWithCancel::* chosen) {
    // Moved into a local because the next lines empty all three fields, the chosen one among them.
    // For OnNoClick, _noCallback is taken out, the other two are dropped without running, the
    // dialog is hidden, and only then does the taken action run.
    const Action<> action = std::exchange(this->*chosen, nullptr);
    _yesCallback = nullptr;
    _noCallback = nullptr;
    _cancelCallback = nullptr;
    _dialogManager->Hide(this);
    Run(action);
}

void ConfirmScroll::Describe(Describer<ConfirmScroll>& d) {
    d.Template("UI/Dialog/pfConfirmScroll.prefab@main").Fog(DIALOG_FOG);
    d.Base<ConfirmModel>();
}

void ConfirmScrollKeeping::Describe(Describer<ConfirmScrollKeeping>& d) {
    d.Template("UI/Dialog/pfConfirmScroll.prefab@main").Fog(DIALOG_FOG);
    d.Base<ConfirmModel>();
    d.Created(&ConfirmScrollKeeping::Init);
}

void ConfirmScrollKeeping::Init(const QString& title, const QString& message, Action<> yesCallback,
                                Action<> noCallback) {
    ConfirmModel::Init(title, message, std::move(yesCallback), std::move(noCallback));
    StartOnNo();
}

// Has neither a fog nor the dialog manager, unlike the dialogs above, so Close has to remove the
// owner itself.
void LongAlert::Describe(Describer<LongAlert>& d) {
    d.Template("UI/Dialog/pfLongAlert.prefab@main");
    d.Bind("MessageText", &LongAlert::_messageText);
    d.OnClick("OkButton", &LongAlert::Close);
    d.OnClick("CloseButton", &LongAlert::Close);
    d.Created(&LongAlert::Init);
}

void LongAlert::Init(const QString& message) {
    _messageText->RenderText(message);
}

void LongAlert::Start() {
    Input::KeyPressed().Subscribe(this, &LongAlert::OnKey);
}

// It is no dialog of the dialog manager's, so it reads Escape itself.
void LongAlert::OnKey(int key, Qt::KeyboardModifiers /*modifiers*/) {
    if (IsCloseKey(key) || key == Qt::Key_Escape) {
        Close();
    }
}

void LongAlert::Close() {
    // The owner is destroyed within this call, so nothing may use the alert after Close; in OnKey
    // it is the last step.
    Owner()->DestroyImmediate();
}

void ScriptConflictDialog::Describe(Describer<ScriptConflictDialog>& d) {
    d.Template("UI/Dialog/pfScriptConflict.prefab@main").Fog(DIALOG_FOG);
    d.Inject(&ScriptConflictDialog::_dialogManager);
    d.Bind("TitleText", &ScriptConflictDialog::_titleText);
    d.Bind("MessageText", &ScriptConflictDialog::_messageText);
    // The external script belongs to Yes and the current one to No. This pairing must match the
    // true and false that the two click handlers pass on.
    d.Bind("YesText", &ScriptConflictDialog::_externalScriptText);
    d.Bind("NoText", &ScriptConflictDialog::_currentScriptText);
    d.OnClick("YesButton", &ScriptConflictDialog::OnYesClick);
    d.OnClick("NoButton", &ScriptConflictDialog::OnNoClick);
    d.Created(&ScriptConflictDialog::Init);
}

void ScriptConflictDialog::Init(const QString& title, const QString& message, const QString& externalScript,
                                const QString& currentScript, Action<bool> onClose) {
    _titleText->RenderText(title);
    _messageText->RenderText(message);
    _externalScriptText->RenderText(externalScript);
    _currentScriptText->RenderText(currentScript);
    _onClose = std::move(onClose);
}

void ScriptConflictDialog::OnYesClick() {
    // Emptying the field first means that onClose hears one answer at most; a further click on
    // either button only closes.
    if (const Action<bool> onClose = std::exchange(_onClose, nullptr)) {
        onClose(true);
    }
    Close();
}

void ScriptConflictDialog::OnNoClick() {
    if (const Action<bool> onClose = std::exchange(_onClose, nullptr)) {
        onClose(false);
    }
    Close();
}

// Called without a click on Yes or No, this hides the dialog and onClose is not told of any
// choice.
void ScriptConflictDialog::Close() {
    _dialogManager->Hide(this);
}

} // namespace Taleon::Editor
