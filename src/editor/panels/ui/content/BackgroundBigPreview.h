#pragma once

#include "editor/script/model/ContentPreview.h"
#include "ui/Controller.h"

namespace Taleon {
class AssetDescriptorAccess;
class IL10nService;
class VideoPlayer;
} // namespace Taleon

namespace Taleon::Editor {

class EditorConfig;

/// One background shown large: the picture, the playing video, or the animated background standing still. Its save
/// button writes it as a square PNG named after the background into the folder "Backgrounds" of the editor's export
/// folder; a picture that is there is replaced only when the author answers so.
class BackgroundBigPreview final : public Component {
public:
    static constexpr int TEXTURE_SIZE = 2048;
    static constexpr auto BACKGROUND_PATH = "Backgrounds";

    static void Describe(Describer<BackgroundBigPreview>& d);
    void Init(const ContentViewModel& content);

    /// The editor's export folder, made when missing; throws when it cannot be made.
    static QString GetSavingDirectory();
    /// Only a plain file name may name the picture: no folder, no "..".
    static bool IsPlainFileName(const QString& name);

    QImage DoRender() const;
    /// Whole or not at all; false, logged, for a name that is not a plain file name or a failed write.
    bool SavePng(const QImage& texture) const;

    void OnClick();
    /// Says where the picture is written, with a way to open that folder, or that it could not be written.
    void OnSaveClick();
    /// Where the picture of this background is written; throws when the export folder cannot be made.
    QString PicturePath() const;

private:
    Task<> UpdateBackground(ContentViewModel content);
    Task<> GenerateVideoBackground(ContentViewModel content);
    void OnFirstFrame();

    IoCProvider<DialogManager> _dialogManager;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<IL10nService> _texts;
    Ref<EditorConfig> _config;
    Ref<Image> _image;
    Ref<SceneObject> _backContainer;
    Ref<Image> _videoImage;
    Ref<VideoPlayer> _videoPlayer;
    QString _backName;
};

} // namespace Taleon::Editor
