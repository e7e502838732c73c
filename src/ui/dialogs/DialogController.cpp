/*
 * Loads a dialog and its fog side by side, shows them and takes them down again, whatever order
 * the parts arrive in. Load starts two independent coroutines, and each checks _hiding when its
 * part arrives, so that nothing is set up for a dialog already on its way out. Callbacks are used
 * up as they run, which lets several paths report the same event without reporting it twice. Hide
 * polls AdvanceHiding until the closing can start, while Discard skips animations and callbacks.
 */
#include "ui/dialogs/DialogController.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "platform/scene/Asset.h"
#include "resources/ResourceService.h"
#include "ui/UIService.h"
#include "ui/dialogs/Fogs.h"
#include "ui/dialogs/UIDialog.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("DialogController");
constexpr Vector2 OFF_SCREEN{10000, 0};

} // namespace

QString DialogController::FogTemplateOf(ControllerType type) {
    const ControllerDeclaration& declaration = type.Binding().Declaration;
    // The template of the fog's own controller comes first, then the fog named in the declaration,
    // then the default.
    if (declaration.FogController) {
        if (const QString& name = declaration.FogController.Binding().Declaration.TemplateName; !name.isEmpty()) {
            return name;
        }
    }
    return declaration.FogTemplate.isEmpty() ? EMBEDED_DEFAULT_FOG : declaration.FogTemplate;
}

void DialogController::Load(ControllerType type, LoadCallbacks callbacks, const InitParameters& parameters) {
    _dialogType = type;
    _callbacks = std::move(callbacks);
    _autoShow = type.Binding().Declaration.AutoShow;
    Promise<>(LoadFog()).Done();
    Promise<>(LoadDialog(parameters)).Done();
}

void DialogController::RunOnce(Callback& callback) {
    // The callback is emptied before it runs, so a call back into this object from inside it
    // cannot run it again.
    if (const Callback taken = std::exchange(callback, nullptr)) {
        taken(this);
    }
}

Task<> DialogController::LoadFog() {
    // Reports on each way out, also when loading throws or the fog is no longer wanted. If HideFog
    // has reported already, this does nothing.
    const Finally reportLoaded([this] { RunOnce(_callbacks.FogLoaded); });
    const Ref<ObjectTemplate> fogTemplate =
        co_await AppContext::Resolve<ResourceService>()->LoadTemplateAsync(FogTemplateOf(_dialogType));
    if (!IsDestroyed() && !_hiding) {
        SetUpFog(*fogTemplate);
    }
}

void DialogController::SetUpFog(const ObjectTemplate& fogTemplate) {
    const Ref<SceneObject> object = fogTemplate.Instantiate();
    object->SetActive(true);
    _fog = object->AddComponent<UIFog>();
    // The fog does not become a child of this object, which is why hiding and discarding destroy
    // it separately.
    AppContext::Resolve<ScreenStructureManager>()->AttachToFullScreen(object);
    const Ref<UIService> ui = AppContext::Resolve<UIService>();
    if (const ControllerType controller = _dialogType.Binding().Declaration.FogController) {
        ui->AttachController(controller, object);
    } else {
        ui->InitUI(object);
    }
    _fog->PlayOpenAnimation();
    _fog->SetMuted(_muted);
}

// The parameters are taken by value because the coroutine may outlive the reference that Load was
// given.
Task<> DialogController::LoadDialog(InitParameters parameters) {
    Ref<SceneObject> object;
    try {
        object =
            (co_await AppContext::Resolve<UIService>()->CreateAsync(UiModel::Create(_dialogType, parameters)))->Owner();
    } catch (...) {
        // Setting _hiding also stops a fog that is still loading from appearing. If the dialog was
        // being hidden already, Failed does not run, as the hiding gives its own answer.
        if (!std::exchange(_hiding, true)) {
            HideFog(true);
            RunOnce(_callbacks.Failed);
        }
        throw DialogOpenException("Can't open dialog of type " + _dialogType.Name(), std::current_exception());
    }
    if (IsDestroyed() || _hiding) {
        // Does nothing when AdvanceHiding has already reported the load on behalf of the missing
        // dialog.
        RunOnce(_callbacks.DialogLoaded);
        object->DestroyImmediate();
    } else {
        SetUpDialog(object);
    }
}

void DialogController::SetUpDialog(const Ref<SceneObject>& object) {
    const ControllerDeclaration& declaration = _dialogType.Binding().Declaration;
    object->SetActive(true);
    object->SetParent(Owner());
    _dialog = object->AddComponent<UIDialog>();
    _dialog->Init(declaration.OpenState, declaration.CloseState);
    _dialog->SetMuted(_muted);
    if (_autoShow) {
        RunOnce(_callbacks.DialogLoaded);
    } else {
        // The dialog is active but parked out of sight until Show moves it back to the origin.
        // DialogLoaded waits for Ready.
        object->SetAnchoredPosition(OFF_SCREEN);
    }
}

Ref<SceneObject> DialogController::DialogObject() const {
    return _dialog ? _dialog->Owner() : nullptr;
}

void DialogController::Ready() {
    // When Ready comes before the dialog, the flag alone is enough: SetUpDialog then finds
    // _autoShow set and reports the load itself.
    if (!std::exchange(_autoShow, true) && _dialog) {
        RunOnce(_callbacks.DialogLoaded);
    }
}

void DialogController::Show() {
    if (!_dialog) {
        return;
    }
    // A muted dialog only remembers the request, and SetMuted repeats it on unmuting, which clears
    // the flag here.
    _needShow = _muted;
    if (!_muted) {
        _shown = true;
        _dialog->Owner()->SetAnchoredPosition({});
        _dialog->PlayOpenAnimation();
    }
}

void DialogController::SetOrder(int dialogIndex, int fogIndex) {
    if (_dialog) {
        _dialog->SetOrder(dialogIndex);
    }
    if (_fog) {
        _fog->SetOrder(fogIndex);
    }
}

void DialogController::SetMuted(bool muted) {
    // Once hiding has begun the muted state is frozen, because AdvanceHiding chooses between
    // animation and immediate removal by it.
    if (_hiding || std::exchange(_muted, muted) == muted) {
        return;
    }
    if (_fog) {
        _fog->SetMuted(muted);
    }
    if (_dialog) {
        _dialog->SetMuted(muted);
    }
    if (!muted && _needShow) {
        Show();
    }
}

void DialogController::Hide(Callback callback) {
    if (std::exchange(_hiding, true)) {
        LOG->Warn("Dialog already hiding " + _dialogType.Name());
    }
    _onHidden = std::move(callback);
    StartRoutine([this] { return AdvanceHiding(); });
}

bool DialogController::AdvanceHiding() {
    // No animation will end for a dialog that is not there, was never shown, is muted or has been switched off.
    if (!_dialog || !_shown || _muted || !_dialog->Owner()->IsActiveInHierarchy()) {
        // If the dialog is switched off in the middle of its closing animation, the fog is already
        // on its way out and is not hidden twice.
        if (!_closing) {
            HideFog(_muted);
        }
        // A dialog hidden before it arrived still owes its load report, and it comes before the
        // one for the hiding.
        RunOnce(_callbacks.DialogLoaded);
        FinishHiding();
    } else if (!_closing && _dialog->IsDialogOpened()) {
        // Reached only when the opening has finished; the flag keeps later rounds from starting
        // the closing animation again.
        _closing = true;
        HideFog(false);
        _dialog->PlayCloseAnimation(Bind(this, &DialogController::FinishHiding));
    }
    // True as long as the hidden callback is still owed; FinishHiding uses it up.
    return bool(_onHidden);
}

void DialogController::FinishHiding() {
    if (_dialog) {
        _dialog->Owner()->Destroy();
    }
    RunOnce(_onHidden);
}

void DialogController::HideFog(bool immediately) {
    if (!_fog) {
        // The fog has not arrived, so its report is made now. The callers have set _hiding by this
        // point, and LoadFog will therefore not create the fog later.
        RunOnce(_callbacks.FogLoaded);
    } else if (immediately) {
        _fog->Owner()->DestroyImmediate();
    } else {
        _fog->PlayCloseAnimation(Bind(_fog->Owner().Get(), &SceneObject::Destroy));
    }
}

void DialogController::Discard() {
    // Parts still loading are covered by this flag: a late fog is never instantiated, and a late
    // dialog is destroyed on arrival.
    _hiding = true;
    if (_dialog) {
        _dialog->Owner()->Destroy();
    }
    if (_fog) {
        _fog->Owner()->Destroy();
    }
}

} // namespace Taleon
