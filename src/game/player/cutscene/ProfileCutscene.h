#pragma once

#include "game/player/model/Cutscenes.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetDescriptorAccess;
class AssetManager;
class AssetMetaDescriptor;
class GameConfig;
class ResourcePackManager;
class VideoPreviewerService;

/// A cell of the gallery: an opened cutscene, which a tap shows in full, or the place of one that is still closed.
class ProfileCutscene final : public Component {
public:
    static void Describe(Describer<ProfileCutscene>& d);

    /// `videoCutscenes` maps the names of the cutscenes that are videos to their resource names.
    void Init(int chapterIndex, const CutsceneMeta& cutscene, CutsceneType cutsceneType,
              const OrderedMap<QString, QString>& videoCutscenes);

private:
    Task<> ShowVideoPreview(QString resource);
    void OnClick();

    Ref<IL10nService> _l10n;
    Ref<AssetManager> _assetManager;
    Ref<DialogManager> _dialogs;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<VideoPreviewerService> _videoPreviewer;
    Ref<GameConfig> _gameConfig;
    Ref<ResourcePackManager> _packs;
    Ref<UILabel> _chapterLabel;
    Ref<SceneObject> _container;

    /// Absent in a closed cell.
    std::optional<CutsceneMeta> _cutscene;
    Ref<AssetMetaDescriptor> _descriptor;
    bool _vidBack = false;
    QString _videoUrl;
    Ref<Sprite> _videoPreview;
};

} // namespace Taleon
