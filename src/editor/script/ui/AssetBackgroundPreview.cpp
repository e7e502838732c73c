/*
 * Shows one background asset as a tile, either a plain sprite with the play button hidden or an
 * animated object taken into the tile's container. An animated background is stilled, parented and
 * scaled, and the play button then toggles its animator.
 */
#include "editor/script/ui/AssetBackgroundPreview.h"

#include "core/logging/LoggerFactory.h"
#include "editor/script/ui/BackgroundUtils.h"

namespace Taleon::Editor {

void AssetBackgroundPreview::Describe(Describer<AssetBackgroundPreview>& d) {
    d.Template("UI/ChapterEditor/Preview/pfAssetBackPreview.prefab@main");
    d.Bind("NameText", &AssetBackgroundPreview::_backgroundName);
    d.Bind("AnimPrefabContainer", &AssetBackgroundPreview::_container);
    d.Bind("Image", &AssetBackgroundPreview::_staticBackImage);
    d.Bind("PlayAnim", &AssetBackgroundPreview::_playAnim);
    d.OnClick("PlayAnim", &AssetBackgroundPreview::SwitchAnimStatus);
    d.Created(&AssetBackgroundPreview::Init);
}

void AssetBackgroundPreview::Init(const QString& name) {
    _backgroundName->RenderText(name);
}

void AssetBackgroundPreview::SetStaticBackground(const Ref<Sprite>& sprite) {
    _playAnim->SetActive(false);
    _staticBackImage->SetSprite(sprite);
    _staticBackImage->SetPreserveAspect(true);
}

void AssetBackgroundPreview::SetUniBackground(const Ref<SceneObject>& background, AssetType /*assetType*/) {
    InitAnimation(background);
    // The parent must be set first, because AttachToParent computes the scale from the
    // background's current parent and does nothing without one.
    background->SetParent(_container);
    BackgroundUtils::AttachToParent(background);
}

void AssetBackgroundPreview::InitAnimation(const Ref<SceneObject>& background) {
    // The tile starts still; its button shows the play glyph until it is pressed.
    _animator = background->GetComponentInChildren<Animator>(true);
    if (_animator) {
        _animator->SetEnabled(false);
    }
}

void AssetBackgroundPreview::SwitchAnimStatus() {
    // A tile that was given a static picture, or an object without an animator, has nothing to
    // toggle, so the flag and the button stay as they are.
    if (!_animator) {
        LoggerFactory::GetLogger<AssetBackgroundPreview>()->Warn("_animator == null");
        return;
    }
    // The flag starts false, matching the animator that InitAnimation disabled, so the first press
    // plays.
    _isAnimPlaying = !_isAnimPlaying;
    _animator->SetEnabled(_isAnimPlaying);
    _playAnim->View().Write("playing", _isAnimPlaying);
}

} // namespace Taleon::Editor
