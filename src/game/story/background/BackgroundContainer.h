#pragma once

#include "ui/binding/Describer.h"

namespace Taleon {

class Image;
class Sprite;
struct MetaBackground;

/// Carries one background picture: a still, and over it the frames of a video.
class BackgroundContainer final : public Component {
public:
    static void Describe(Describer<BackgroundContainer>& d);
    void Init(const Ref<Sprite>& still);

    /// The width of the still's whole texture. Throws without a still.
    int TextureWidth() const;
    /// Deactivates the object and gives it a player, which sets `FrameLoaded` and rests on its first frame.
    void PrepareVideo(const Ref<MetaBackground>& metaBack);

private:
    void OnFirstFrame();

    Ref<Image> _image;
    Ref<Image> _videoImage;
    WeakRef<MetaBackground> _metaBack;
};

} // namespace Taleon
