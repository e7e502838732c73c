/*
 * Loads one background into an enlarged view and can save that view as a picture. Init starts
 * UpdateBackground without waiting for it, and the asset type then decides whether a sprite is
 * taken over, a video is started or an animated background is built. The loading steps are
 * coroutines, so after a wait they check that the view still exists before they touch it. Saving
 * runs from OnSaveClick through DoRender to SavePng, and its outcome is told in a modal message.
 */
#include "editor/panels/ui/content/BackgroundBigPreview.h"

#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "editor/base/config/EditorConfig.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/dialogs/ReplaceQuestion.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/script/ui/BackgroundUtils.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/OffscreenRender.h"
#include "platform/storage/Files.h"
#include "resources/catalogue/AssetDescriptorAccess.h"
#include "resources/catalogue/AssetMetaDescriptor.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("BackgroundBigPreview");

} // namespace

void BackgroundBigPreview::Describe(Describer<BackgroundBigPreview>& d) {
    using Self = BackgroundBigPreview;
    d.Template("UI/ChapterEditor/Preview/pfBackgroundBigPreview.prefab@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&Self::_dialogManager, &Self::_assetDescriptors, &Self::_texts, &Self::_config);
    d.Bind("Image", &Self::_image);
    d.Bind("AnimPrefabContainer", &Self::_backContainer);
    d.Bind("VideoImage", &Self::_videoImage);
    d.OnClick("CloseArea", &Self::OnClick);
    d.OnClick("SaveButton", &Self::OnSaveClick);
    d.Created(&Self::Init);
}

void BackgroundBigPreview::Init(const ContentViewModel& content) {
    _backName = content.Id;
    // The video image stays hidden until OnFirstFrame, so a still picture or an animated
    // background never has an empty video surface shown with it.
    _videoImage->Owner()->SetActive(false);
    UpdateBackground(content).Forget();
}

// The content is taken by value because the coroutine outlives the call to Init, whose reference
// may be gone after the first wait.
Task<> BackgroundBigPreview::UpdateBackground(ContentViewModel content) {
    if (!content.ContentLoader) {
        co_return;
    }
    const Ref<SceneObject> loaded = co_await content.ContentLoader();
    // The view may have been closed during the load. The loaded object belongs to this function
    // from here on, so it is destroyed on this way out as well as at the end.
    if (!loaded || ::Taleon::IsDestroyed(Owner())) {
        if (loaded) {
            loaded->Destroy();
        }
        co_return;
    }
    if (content.AssetType == AssetType::BACKGROUND) {
        // Only the sprite is taken from the loaded object. Without the static container or its
        // image, the large picture stays as it was.
        if (const Ref<SceneObject> image = loaded->FindDescendant(BackgroundUtils::STATIC_CONTAINER_NAME)) {
            if (const Ref<Image> picture = image->GetComponent<Image>()) {
                _image->SetSprite(picture->GetSprite());
            }
        }
    } else if (content.AssetType == AssetType::VIDBACK) {
        co_await GenerateVideoBackground(content);
    } else {
        BackgroundUtils::GenerateAnimBackground(
            BackgroundPreview{content.Id, loaded, content.AssetType, _backContainer, _image, nullptr});
    }
    // The loaded object served only as a source for the view and was never made part of it here,
    // so all three branches end by destroying it.
    loaded->Destroy();
}

Task<> BackgroundBigPreview::GenerateVideoBackground(ContentViewModel content) {
    const Ref<AssetMetaDescriptor> descriptor = _assetDescriptors->GetAsset(content.Id);
    if (!descriptor) {
        co_return;
    }
    const QString url = co_await _config->GetResourceUrl(descriptor->Path);
    // Fetching the address is a second wait, so the view is checked again before a player is added
    // to it.
    if (url.isEmpty() || ::Taleon::IsDestroyed(Owner())) {
        co_return;
    }
    _videoPlayer = Owner()->AddComponent<VideoPlayer>();
    _videoPlayer->SetTarget(_videoImage);
    _videoPlayer->SetUrl(url);
    _videoPlayer->SetLooping(true);
    // Both handlers are subscribed before Prepare, so that neither the end of the preparation nor
    // the first frame can pass unnoticed.
    _videoPlayer->OnPrepareCompleted.Subscribe(this, [this] { _videoPlayer->Play(); });
    _videoPlayer->OnFrameReady.Subscribe(this, &BackgroundBigPreview::OnFirstFrame);
    _videoPlayer->Prepare();
}

void BackgroundBigPreview::OnFirstFrame() {
    // Shown only once it has a picture; later frames need no notice.
    _videoImage->Owner()->SetActive(true);
    _videoPlayer->OnFrameReady.Unsubscribe(this);
}

QImage BackgroundBigPreview::DoRender() const {
    // What is rendered is the parent of the image, not the image alone.
    return Scene::RenderObject(_image->Owner()->Parent(), TEXTURE_SIZE);
}

QString BackgroundBigPreview::GetSavingDirectory() {
    return ExportFiles::Folder();
}

bool BackgroundBigPreview::IsPlainFileName(const QString& name) {
    // Both kinds of slash are refused on every platform: "night/city" fails, while "night.city"
    // and "a..b" pass, since dots are refused only as the whole name.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar(0));
}

bool BackgroundBigPreview::SavePng(const QImage& texture) const {
    if (!IsPlainFileName(_backName)) {
        LOG->Warn("not saved, not a plain file name: " + _backName);
        return false;
    }
    // The picture is encoded in memory first, so a failed encoding ends here without having
    // touched a file that is already there.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!texture.save(&buffer, "PNG")) {
        LOG->Warn("not saved, the picture could not be encoded: " + _backName);
        return false;
    }
    try {
        Files::WriteAll(PicturePath(), bytes);
        return true;
    } catch (const IOException& failure) {
        LOG->Warn("not saved", failure);
        return false;
    }
}

void BackgroundBigPreview::OnClick() {
    _dialogManager->Hide(this);
}

QString BackgroundBigPreview::PicturePath() const {
    // For a background "city" this gives the export folder, then "Backgrounds", then "city.png".
    return QDir(QDir(GetSavingDirectory()).absoluteFilePath(BACKGROUND_PATH)).filePath(_backName + ".png");
}

void BackgroundBigPreview::OnSaveClick() {
    QString path;
    try {
        // The path is needed before the question, which is about the file at that path, so a
        // folder that cannot be made is reported before anything is asked or rendered.
        path = PicturePath();
    } catch (const ExportFiles::FolderNotMade& failure) {
        LOG->Warn("not saved: " + QString::fromUtf8(failure.what()));
        _dialogManager->ShowModal<PathAlert>(_texts->Message("#backgroundPictureFailed"), failure.Path, Action<>());
        return;
    }
    WriteUnlessKept(*_dialogManager.Require(), *_texts, {path}, Bind(this, [this, path] {
        // Rendering waits for the callback, so nothing is rendered when the existing picture is
        // kept.
        if (!SavePng(DoRender())) {
            _dialogManager->ShowModal<PathAlert>(_texts->Message("#backgroundPictureFailed"), path, Action<>());
            return;
        }
        _dialogManager->ShowModal<ExportedAlert>(_texts->Message("#backgroundPictureWritten"), QStringList{path},
                                                 QFileInfo(path).path(), Action<>());
    }));
}

} // namespace Taleon::Editor
