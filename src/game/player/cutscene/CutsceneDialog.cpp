/*
 * Moves a newly created dialog into the screen's own container and fills it with either a picture
 * or a looping video over its preview. While a video starts, a loading dialog stands in front of
 * it, and the first frame, an error or the time limit takes it away, whichever comes first.
 */
#include "game/player/cutscene/CutsceneDialog.h"

#include "game/common/DialogManagerHelper.h"
#include "game/common/WaitDialog.h"
#include "game/player/cutscene/UniAndVidBackUtil.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetMetaDescriptor.h"

namespace Taleon {

namespace {

/// A video that neither starts nor fails must not keep the reader from closing the dialog.
constexpr float MAX_VIDEO_WAIT_SECONDS = 15;

} // namespace

void CutsceneDialog::Describe(Describer<CutsceneDialog>& d) {
    d.Template("UI/Panel/Home/Profile/pfCutSceneDialog@embededsync");
    d.Inject(&CutsceneDialog::_dialogs, &CutsceneDialog::_assetManager, &CutsceneDialog::_screenStructure);
    d.Bind("Container", &CutsceneDialog::_container);
    d.OnClick("CloseButton", &CutsceneDialog::OnCloseClick);
    d.Created(&CutsceneDialog::Init);
}

Task<> CutsceneDialog::Init(CutsceneMeta cutscene, Ref<AssetMetaDescriptor> descriptor, Ref<Sprite> videoPreview,
                            QString videoUrl) {
    co_await EndOfFrame(DestroyToken());
    // Not the overlay, which would keep the dialog alive into the next screen.
    Owner()->SetParent(_screenStructure->ScreenUiContainer());
    if (!descriptor) {
        co_return;
    }
    if (videoUrl.isEmpty() || !videoPreview) {
        co_return co_await UniAndVidBackUtil::GenerateBackground(_assetManager, _container, cutscene, descriptor);
    }
    // The loader is stored before the video is started, so that a video which reports back at once
    // finds it there to hide.
    _videoLoader = DialogManagerHelper::ShowAndGetLoading(_dialogs);
    Timer::Once(this, MAX_VIDEO_WAIT_SECONDS, [this] { HideVideoLoader(); });
    UniAndVidBackUtil::GenerateVideoBackground(videoPreview, _container, videoUrl, false,
                                               Bind(this, &CutsceneDialog::HideVideoLoader));
}

void CutsceneDialog::HideVideoLoader() {
    // This can run twice for one video, once from the video and once from the timer. The exchange
    // empties the field, so the loader is handed over for hiding once and the later run passes
    // null.
    DialogManagerHelper::HideLoading(_dialogs, std::exchange(_videoLoader, nullptr));
}

} // namespace Taleon
