/*
 * Fills one gallery cell and opens the full dialog when it is tapped. Init sorts the cell into
 * closed, picture or video, and a closed one leaves `_cutscene` unset, which is how OnClick knows
 * to ignore it. A video cell fetches its preview while the gallery is already showing, and reacts
 * to taps once that has arrived.
 */
#include "game/player/cutscene/ProfileCutscene.h"

#include "game/base/config/GameConfig.h"
#include "game/player/cutscene/CutsceneDialog.h"
#include "game/player/cutscene/UniAndVidBackUtil.h"
#include "platform/scene/Sprite.h"
#include "resources/AssetManager.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"
#include "resources/packs/ResourcePackManager.h"
#include "resources/previews/VideoPreviewerService.h"

namespace Taleon {

void ProfileCutscene::Describe(Describer<ProfileCutscene>& d) {
    using T = ProfileCutscene;
    d.Template("UI/Panel/Home/Profile/pfProfileCutScene@embededsync");
    d.Inject(&T::_l10n, &T::_assetManager, &T::_dialogs, &T::_assetDescriptors, &T::_videoPreviewer, &T::_gameConfig,
             &T::_packs);
    d.Bind("ChapterLabel", &T::_chapterLabel);
    d.Bind("Container", &T::_container);
    d.OnClick("", &T::OnClick);
    d.Created(&T::Init);
}

void ProfileCutscene::Init(int chapterIndex, const CutsceneMeta& cutscene, CutsceneType cutsceneType,
                           const OrderedMap<QString, QString>& videoCutscenes) {
    _chapterLabel->RenderText(_l10n->Message("#chapter", {{"chapter", QString::number(chapterIndex)}}));
    if (cutsceneType == CutsceneType::CLOSED) {
        return;
    }
    _cutscene = cutscene;
    _descriptor = _assetDescriptors->GetAsset(cutscene.Name);
    _vidBack = _descriptor && videoCutscenes.Contains(cutscene.Name);
    // Video cells skip this test, since their preview comes from the video's address and not from
    // the bundle.
    if (_descriptor && !_vidBack && !_packs->IsPackLoaded(_descriptor->Bundle())) {
        // The gallery has fetched the bundles of its pictures, and reported those that failed: this one has none.
        _descriptor = nullptr;
    }
    // A cell that has lost its descriptor still counts as opened: its container stays empty, and
    // so does the dialog that a tap brings up.
    Owner()->View().Write("opened", true);
    Owner()->View().Write("video", _vidBack);
    if (_vidBack) {
        ShowVideoPreview(videoCutscenes.Get(cutscene.Name));
    } else if (_descriptor) {
        UniAndVidBackUtil::GenerateBackground(_assetManager, _container, cutscene, _descriptor);
    }
}

Task<> ProfileCutscene::ShowVideoPreview(QString resource) {
    try {
        _videoUrl = co_await _gameConfig->GetResourceUrl(resource);
        if (!_videoUrl.isEmpty()) {
            _videoPreview = co_await _videoPreviewer->GetSpritePreview(_videoUrl);
        }
    } catch (...) {
        // The gallery may be closed while the address or the preview is being fetched. A failure
        // that arrives after that is dropped, while one in a living cell is thrown on.
        if (Owner()) {
            throw;
        }
    }
    // Either may be missing by now: the preview when the address came back empty, the container
    // when the cell is gone. The cell shows the still only; the video itself plays in the dialog.
    if (_videoPreview && _container) {
        UniAndVidBackUtil::GenerateVideoBackground(_videoPreview, _container, _videoUrl, true, {});
    }
}

void ProfileCutscene::OnClick() {
    // A video cell waits for its preview because the dialog, given none, would take the cutscene
    // for a picture and try to load it as one.
    if (_cutscene && (!_vidBack || _videoPreview)) {
        _dialogs->ShowModal<CutsceneDialog>(*_cutscene, _descriptor, _videoPreview, _videoUrl);
    }
}

} // namespace Taleon
