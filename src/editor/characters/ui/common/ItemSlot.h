#pragma once

#include "platform/scene/Component.h"

namespace Taleon {
class Image;
struct CategorisedDescriptor;
} // namespace Taleon

namespace Taleon::Editor {

/// What the item grids need of a slot: the catalogue entry that it stands for (null for "no item"), and its mark.
class IDialogItemSlot : public Component {
public:
    virtual Ref<CategorisedDescriptor> MetaDescriptor() const = 0;
    virtual void UpdateUsed(bool used) = 0;
};

/// The looks of a slot: its marks, and the preview of its item, which is fitted into the slot. Settings: `crossIcon`,
/// `stroke`, `content`, `premiumIcon`.
class ItemSlot final : public Component {
public:
    bool PremiumVisible() const;
    void SetPremiumVisible(bool visible);
    bool CrossVisible() const;
    void SetCrossVisible(bool visible);
    bool StrokeVisible() const;
    void SetStrokeVisible(bool visible);

    /// The first preview, or null.
    Ref<SceneObject> Content() const;
    /// Adds a preview beside any earlier one, at the middle of the slot.
    void SetContent(const Ref<SceneObject>& preview);

private:
    Ref<SceneObject> Part(const char* name) const;
};

/// A colour swatch with a selection stroke. Settings: `image`, `strokeImage`.
class ColorButton final : public Component {
public:
    Ref<Image> GetImage() const;
    bool StrokeVisible() const;
    void SetStrokeVisible(bool visible);
};

} // namespace Taleon::Editor
