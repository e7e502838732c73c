/*
 * Switches the marks of slots and swatches on and off, and fits an item's preview into its slot by
 * the pixels that it really draws. The marks are parts named in the template's settings and are
 * looked up at each call; where a part is absent, the mark reads as hidden and setting it does
 * nothing. For a preview, DrawnArea measures the visible part in the slot's coordinates, and
 * SetContent scales and centres by that measure.
 */
#include "editor/characters/ui/common/ItemSlot.h"

#include "platform/scene/Graphics.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TemplateSettings.h"

namespace Taleon::Editor {

REGISTER_COMPONENT(ItemSlot);
REGISTER_COMPONENT(ColorButton);

namespace {

/// The part of the preview that has pixels, in the coordinates of `frame`.
std::optional<Rect> DrawnArea(const Ref<SceneObject>& preview, const Ref<SceneObject>& frame) {
    // Stays empty when no image has a usable texture; SetContent then leaves the preview at its
    // own scale.
    std::optional<Rect> area;
    for (const Ref<Image>& image : preview->GetComponentsInChildren<Image>()) {
        const Ref<Sprite> sprite = image->GetSprite();
        const Ref<SceneObject> rect = image->Owner();
        if (!sprite || !rect || !sprite->GetTexture() || sprite->GetTexture()->Width() == 0) {
            continue;
        }
        const Ref<Texture> texture = sprite->GetTexture();
        const QRect pixels = texture->Content();
        const Rect local = rect->LocalRect();
        // Rectangle units for one texture pixel: a rectangle 200 wide with a texture of 400 pixels
        // gives 0.5.
        const float kx = local.Width / float(texture->Width());
        const float ky = local.Height / float(texture->Height());
        // Pixels count from the top; the rectangle's y points up.
        const Vector2 low = rect->LocalToWorld(
            {local.X + float(pixels.left()) * kx, local.Y + local.Height - float(pixels.bottom() + 1) * ky});
        // QRect's right() and bottom() name the last pixel inside, hence the + 1 for the outer
        // edge. At 0.5 units a pixel, columns 100 to 299 reach from local.X + 50 to local.X + 150.
        const Vector2 high = rect->LocalToWorld(
            {local.X + float(pixels.right() + 1) * kx, local.Y + local.Height - float(pixels.top()) * ky});
        const Ref<SceneObject> frameRect = frame;
        // The way through world coordinates is needed because each image may have its own position
        // and scale below the preview.
        const Vector2 a = frameRect->WorldToLocal(low);
        const Vector2 b = frameRect->WorldToLocal(high);
        // Minimum and absolute value keep the size positive also where a negative scale swaps the
        // corners.
        const Rect drawn{std::min(a.X, b.X), std::min(a.Y, b.Y), std::abs(b.X - a.X), std::abs(b.Y - a.Y)};
        if (area) {
            // Grows the area to cover both: 0 to 10 and 5 to 30 become 0 to 30.
            const Vector2 min{std::min(area->X, drawn.X), std::min(area->Y, drawn.Y)};
            const Vector2 max{std::max(area->Max().X, drawn.Max().X), std::max(area->Max().Y, drawn.Max().Y)};
            area = Rect{min.X, min.Y, max.X - min.X, max.Y - min.Y};
        } else {
            area = drawn;
        }
    }
    return area;
}

} // namespace

Ref<SceneObject> ItemSlot::Part(const char* name) const {
    return ObjectSetting(*this, name);
}

bool ItemSlot::PremiumVisible() const {
    return Part("premiumIcon") && Part("premiumIcon")->IsActiveSelf();
}

void ItemSlot::SetPremiumVisible(bool visible) {
    if (const auto icon = Part("premiumIcon")) {
        icon->SetActive(visible);
    }
}

bool ItemSlot::CrossVisible() const {
    return Part("crossIcon") && Part("crossIcon")->IsActiveSelf();
}

void ItemSlot::SetCrossVisible(bool visible) {
    if (const auto icon = Part("crossIcon")) {
        icon->SetActive(visible);
    }
}

bool ItemSlot::StrokeVisible() const {
    return Part("stroke") && Part("stroke")->IsActiveSelf();
}

void ItemSlot::SetStrokeVisible(bool visible) {
    if (const auto stroke = Part("stroke")) {
        stroke->SetActive(visible);
    }
}

Ref<SceneObject> ItemSlot::Content() const {
    const Ref<SceneObject> content = Part("content");
    return content && content->ChildCount() > 0 ? content->GetChild(0) : nullptr;
}

void ItemSlot::SetContent(const Ref<SceneObject>& preview) {
    const Ref<SceneObject> content = Part("content");
    if (!content || !preview) {
        return;
    }
    // Parent and zero position come before measuring: DrawnArea depends on where the preview
    // stands, and the shift below counts from the origin.
    preview->SetParent(content);
    const Ref<SceneObject> rect = preview;
    rect->SetLocalPosition({0, 0});
    const Ref<SceneObject> frame = content;
    if (const auto drawn = DrawnArea(preview, content); drawn && drawn->Width > 0 && drawn->Height > 0) {
        // A layer is as large as the whole figure; only its item is brought into the slot.
        // Small items are shown larger, up to a limit, so that a ring or a make-up can be told apart.
        constexpr float MAX_ENLARGEMENT = 3;
        // The tightest limit wins: in a frame of 100 by 100, an area of 50 by 20 gives min(3, 2,
        // 5) = 2, and one of 10 by 10 stops at 3 instead of 10. The check above keeps the divisors
        // from being 0.
        const float fit = std::min({MAX_ENLARGEMENT, frame->Width() / drawn->Width, frame->Height() / drawn->Height});
        const Vector2 centre{drawn->X + drawn->Width / 2, drawn->Y + drawn->Height / 2};
        // Multiplied, not replaced, because the area was measured with the present scale.
        rect->SetLocalScale(rect->LocalScale() * fit);
        // Scaling moves the measured centre to `centre * fit`, and the opposite shift brings it
        // back to the middle: a centre of (30, -10) with a fit of 2 gives (-60, 20).
        rect->SetLocalPosition(Vector2{0, 0} - centre * fit);
    }
}

Ref<Image> ColorButton::GetImage() const {
    return ComponentSetting<Image>(*this, "image");
}

bool ColorButton::StrokeVisible() const {
    const auto stroke = ObjectSetting(*this, "strokeImage");
    return stroke && stroke->IsActiveSelf();
}

void ColorButton::SetStrokeVisible(bool visible) {
    if (const auto stroke = ObjectSetting(*this, "strokeImage")) {
        stroke->SetActive(visible);
    }
}

} // namespace Taleon::Editor
