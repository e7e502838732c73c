/*
 * Runs a form that collects picture settings and layer groups, then drives the export service
 * through one run. Toggle handlers set flags through Choose, which also decides whether the export
 * button can be pressed. Export shows a waiting alert, awaits RunSteps and then reports failure,
 * an empty result or success. RunSteps must call Prepare before any group step, because those
 * steps draw the character stored there.
 */
#include "editor/characters/png/ExportPngDialog.h"

#include "core/l10n/IL10nService.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/characters/png/ExportPngService.h"
#include "platform/async/FrameClock.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/forms/Inputs.h"

#include <cmath>
#include <exception>

namespace Taleon::Editor {
namespace {

constexpr float FIRST_PAUSE_SECONDS = 0.5f;

} // namespace

void ExportPngDialog::Describe(Describer<ExportPngDialog>& d) {
    d.Template("UI/Dialog/pfExportPngDialog.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&ExportPngDialog::_dialogManager, &ExportPngDialog::_translator, &ExportPngDialog::_service);
    d.Bind("CameraFieldView", &ExportPngDialog::_cameraFieldView);
    d.Bind("SizeInput", &ExportPngDialog::_sizeInput);
    d.Bind("OffsetInput", &ExportPngDialog::_offsetInput);
    d.Bind("ExportButton", &ExportPngDialog::_exportButton);
    d.Bind("CloseButton", &ExportPngDialog::_closeButton);
    d.OnClick("ExportButton", &ExportPngDialog::OnExportClick);
    d.OnClick("CloseButton", &ExportPngDialog::OnCloseButton);
    d.Created(&ExportPngDialog::Init);
}

void ExportPngDialog::Init(Ref<SceneObject> characterContainer, QString presetName, bool isCustom, int bookId,
                           SetUp setUp) {
    _cameraFieldView->SetText(QString::number(DEFAULT_FIELD_VIEW));
    _sizeInput->SetText(QString::number(DEFAULT_SIZE_INPUT));
    _offsetInput->SetText(QString::number(DEFAULT_OFFSET_Y));
    // Taken after the three defaults are in their fields, so that the defaults themselves do not
    // count as a change when the dialog is closed.
    _shown = ShownForm(Owner());
    _characterContainer = std::move(characterContainer);
    _presetName = std::move(presetName);
    _isCustom = isCustom;
    _bookId = bookId;
    for (const auto& [name, handler] : {std::pair{"CharacterToggle", &ExportPngDialog::OnCharacterToggle},
                                        std::pair{"AppearanceToggle", &ExportPngDialog::OnAppearanceToggle},
                                        std::pair{"EmotionToggle", &ExportPngDialog::OnEmotionToggle},
                                        std::pair{"HairToggle", &ExportPngDialog::OnHairToggle},
                                        std::pair{"ClothesToggle", &ExportPngDialog::OnClothesToggle}}) {
        // A toggle that the dialog lacks is skipped, and its group then stays unchosen unless a
        // handler is called directly.
        if (const Ref<SceneObject> toggle = Owner()->FindDescendant(name)) {
            toggle->GetComponent<Toggle>()->OnValueChanged.Subscribe(this, handler);
        }
    }
    // Runs once the handlers are subscribed and the fields stored, so that what it switches on
    // reaches the flags, and before the button state is worked out from them.
    if (setUp) {
        setUp(Ref<ExportPngDialog>(this));
    }
    _exportButton->SetInteractable(AnyChosen());
    _closeButton->SetActive(false);
    // The dialog is passed as a parameter, not captured: the coroutine keeps its parameters while
    // it is suspended, but the lambda object is gone by then. The wait is tied to the owner's
    // destroy token.
    [](Ref<ExportPngDialog> self) -> Task<> {
        co_await EndOfFrame(self->Owner()->DestroyToken());
        self->_closeButton->SetActive(true);
    }(Ref<ExportPngDialog>(this))
                                         .Forget();
}

void ExportPngDialog::Choose(bool& group, bool on) {
    // Stored before AnyChosen reads the five flags, so that switching off the last chosen group
    // disables the button.
    group = on;
    _exportButton->SetInteractable(AnyChosen());
}

void ExportPngDialog::OnExportClick() {
    Export().Forget();
}

void ExportPngDialog::OnCloseButton() {
    CloseUnlessKept(*_dialogManager.Require(), *_translator, _shown.Change(),
                    Action<>(Bind(this, [this] { Close(); })));
}

void ExportPngDialog::Close() {
    _dialogManager.Require()->Hide(Ref<Component>(this));
}

void ExportPngDialog::CloseWaitingAlert() {
    if (const Ref<AlertWithoutButton> wait = _dialogManager.Require()->GetDialog<AlertWithoutButton>()) {
        wait->Close();
    }
}

Task<> ExportPngDialog::Export() {
    const Ref<ExportPngDialog> self(this);
    const Ref<DialogManager> dialogs = _dialogManager.Require();
    dialogs->ShowModal<AlertWithoutButton>(_translator->Message("#exportPending"), Action<>());
    bool failed = false;
    try {
        co_await RunSteps();
    } catch (const std::exception&) {
        // Only noted here, so that the clean-up below is the same after failure and success.
        failed = true;
    }
    // The dialog may have been destroyed during the await, so this is tested before any member is
    // used.
    if (!self) {
        co_return;
    }
    _exportButton->SetInteractable(AnyChosen());
    // Drops the character but keeps the folder and the list of written files, which the messages
    // below still read.
    _service->Clear();
    CloseWaitingAlert();
    if (failed) {
        dialogs->ShowModal<PathAlert>(_translator->Message("#exportFailed"), _service->Folder(), Action<>());
        co_return;
    }
    // Reached, for example, when only hair was chosen and the character has neither hair layer: no
    // step failed, yet there is no file.
    if (_service->Written().isEmpty()) {
        dialogs->ShowModal<Alert>(_translator->Message("#exportNothingWritten"), Action<>());
        co_return;
    }
    const QString folder = _service->Folder();
    dialogs->ShowModal<ExportedAlert>(_translator->Message("#exportCompleted"), QStringList{folder}, folder,
                                      Action<>());
    Close();
}

Task<> ExportPngDialog::RunSteps() {
    co_await Delay(FIRST_PAUSE_SECONDS);
    _exportButton->SetInteractable(false);
    // Fractions are cut towards zero, so 45.9 becomes 45. A field of view of 0.5 becomes 0, which
    // Prepare replaces with 1.
    _service->Prepare(_characterContainer, _presetName, _isCustom, int(std::trunc(_cameraFieldView->NumericValue())),
                      int(std::trunc(_sizeInput->NumericValue())), int(std::trunc(_offsetInput->NumericValue())),
                      ExportFiles::BookFolder(_bookId));
    const auto pause = [] { return Delay(ExportPngService::STEP_PAUSE_SECONDS); };
    if (_character) {
        co_await pause();
        // The emotion set here stays on the face, and ExportAppearance sets none of its own, so
        // the appearance picture after it shows the same emotion.
        _service->ExportCharacter(_emotion);
    }
    if (_appearance) {
        co_await pause();
        _service->ExportAppearance();
    }
    if (_emotionChosen) {
        co_await pause();
        co_await _service->ExportEmotion();
    }
    if (_hair) {
        co_await pause();
        _service->ExportHair();
    }
    if (_clothes) {
        co_await pause();
        _service->ExportClothes();
    }
}

} // namespace Taleon::Editor
