#pragma once

#include "game/player/model/Cutscenes.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetManager;
class AssetMetaDescriptor;
class WaitDialog;

/// Shows one cutscene over the whole screen.
class CutsceneDialog final : public Component {
public:
    static void Describe(Describer<CutsceneDialog>& d);

    /// Plays the video when it is given both a preview and an address. Without a descriptor it stays empty.
    Task<> Init(CutsceneMeta cutscene, Ref<AssetMetaDescriptor> descriptor, Ref<Sprite> videoPreview, QString videoUrl);

private:
    void HideVideoLoader();
    void OnCloseClick() { _dialogs->Hide(this); }

    Ref<DialogManager> _dialogs;
    Ref<AssetManager> _assetManager;
    Ref<ScreenStructureManager> _screenStructure;
    Ref<SceneObject> _container;
    Ref<WaitDialog> _videoLoader;
};

} // namespace Taleon
