/*
 * Shows sprites by resource name, and a picture's fill as progress. A load stores the name and
 * answers through a callback, which sets the sprite. The subclass then adds its colour or scale in
 * OnLoaded.
 */
#include "ui/widgets/Images.h"

#include "core/ioc/AppContext.h"
#include "ui/screens/ScreenLayout.h"
#include "ui/screens/ScreenStructureManager.h"

namespace Taleon {

REGISTER_COMPONENT(IconElement);
REGISTER_COMPONENT(ImageElement);
REGISTER_COMPONENT(ToggleImage);

void NamedImage::Load(const QString& name) {
    _name = name;
    if (name.isEmpty()) {
        Owner()->GetComponent<Image>()->SetSprite(nullptr);
        return;
    }
    DataSource()->LoadData<Sprite>(name, Bind(this, [this, name](const Ref<Sprite>& sprite) {
                                       // A late answer for an older name is dropped: after "a" and
                                       // then "b", the sprite of "a" no longer matches _name. An
                                       // empty name drops pending answers in the same way.
                                       if (name == _name) {
                                           _loaded = true;
                                           const auto image = Owner()->GetComponent<Image>();
                                           image->SetSprite(sprite);
                                           OnLoaded(*image);
                                       }
                                   }));
}

void IconElement::SetImageColor(const QColor& color) {
    _imageColor = color;
    // Before the first load the colour is only kept, and OnLoaded applies it later.
    if (IsLoaded()) {
        OnLoaded(*Owner()->GetComponent<Image>());
    }
}

void IconElement::OnLoaded(Image& image) {
    if (_imageColor) {
        image.SetColor(*_imageColor);
    }
}

void ImageElement::OnLoaded(Image& image) {
    if (image.GetSprite() && Settings().Read<bool>("scaleToFullScreen")) {
        // The scale is measured against the texture, so a safe area 1200 wide and a texture 600
        // wide give 2. The vertical scale stays as it was.
        const float width = AppContext::Resolve<ScreenStructureManager>()->ScreenLayout()->SafeAreaScreenSize().X;
        Owner()->SetLocalScale({width / float(image.GetSprite()->GetTexture()->Width()), Owner()->LocalScale().Y});
    }
}

float ToggleImage::Progress() const {
    return Owner()->GetComponent<Image>()->FillAmount();
}

void ToggleImage::SetProgress(float progress) {
    Owner()->GetComponent<Image>()->SetFillAmount(progress);
}

} // namespace Taleon
