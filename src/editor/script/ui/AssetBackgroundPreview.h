#pragma once

#include "resources/catalogue/AssetType.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

/// The tile of one background asset: a picture, or an animated copy that stands still until "PlayAnim" is pressed.
class AssetBackgroundPreview final : public Component {
public:
    static void Describe(Describer<AssetBackgroundPreview>& d);

    void Init(const QString& name);
    void SetStaticBackground(const Ref<Sprite>& sprite);
    /// Takes the animated copy into the tile and fits it.
    void SetUniBackground(const Ref<SceneObject>& background, AssetType assetType);
    void SwitchAnimStatus();

    bool IsAnimPlaying() const { return _isAnimPlaying; }

private:
    void InitAnimation(const Ref<SceneObject>& background);

    Ref<UILabel> _backgroundName;
    Ref<SceneObject> _container;
    Ref<Image> _staticBackImage;
    Ref<SceneObject> _playAnim;
    bool _isAnimPlaying = false;
    Ref<Animator> _animator;
};

/// Holds the clip of an audio item's preview; the picker shows the clip's own name.
class AudioContent final : public Component {
public:
    Ref<Taleon::AudioClip> AudioClip;
};

} // namespace Taleon::Editor
