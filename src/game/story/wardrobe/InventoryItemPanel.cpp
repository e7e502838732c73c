/*
 * Shows one wardrobe item as a picture of the actor wearing it. The look is the actor's current
 * one with a single piece exchanged; a figure is built from it, the part that matters for the
 * item's type is rendered into a sprite, and the figure is destroyed.
 */
#include "game/story/wardrobe/InventoryItemPanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "engine/characters/view/CharacterView.h"
#include "engine/state/Inventory.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "platform/scene/Sprite.h"

namespace Taleon {

namespace {

constexpr auto TATTOO_PIVOT = "Pivot";
constexpr QSize PREVIEW_PIXELS(366, 492);

/// A part of a figure, counted from the figure's middle with y up.
struct Crop {
    Vector2 Centre;
    float Height = 0;
};

Crop CropOf(InventoryItemType type) {
    using enum InventoryItemType;
    switch (type) {
    case HEAD:
    case GLASSES:
    case EARRING: return {{12, 440}, 520};
    case HAIR:
    case HAT:
    case ALL_APPEARANCE: return {{12, 430}, 760};
    case COULOMB: return {{12, 330}, 820};
    case BAG:
    case BRACELET:
    case RING: return {{0, -450}, 1100};
    default: return {{20, -10}, 1540};
    }
}

// Gives the part of the figure to render, with the preview's proportions. For HEAD the height is
// 520, so the width is 520 * 366 / 492, about 387, and the area reaches from y 180 to 700.
Rect PreviewArea(const Ref<SceneObject>& figure, InventoryItemType type) {
    Crop crop = CropOf(type);
    // A tattoo can sit anywhere, so the figure's own pivot marks the place and its scale the
    // magnification: at scale 2 the area is 492 / 2 = 246 high. Without a pivot of positive scale,
    // which also rules out dividing by zero, the default crop stays.
    if (const auto pivot =
            type == InventoryItemType::TATTOO ? SceneObjectExtension::GetChildRecursive(figure, TATTOO_PIVOT) : nullptr;
        pivot && pivot->LocalScale().X > 0) {
        crop = {figure->WorldToLocal(pivot->WorldPosition()), float(PREVIEW_PIXELS.height()) / pivot->LocalScale().X};
    }
    const float width = crop.Height * float(PREVIEW_PIXELS.width()) / float(PREVIEW_PIXELS.height());
    return {crop.Centre.X - width / 2, crop.Centre.Y - crop.Height / 2, width, crop.Height};
}

} // namespace

CharacterBuildView LookWithItem(const QString& actor, const InventoryItem& item) {
    CharacterBuildView look = CharacterBuildView::CurrentLook(actor);
    if (InventoryExtension::IsAppearanceForInventory(item.Type)) {
        look.AppearanceType = InventoryExtension::ToAppearance(item.Type);
        look.AppearanceName = item.Key;
    } else if (InventoryExtension::IsClothesForInventory(item.Type)) {
        look.ClothesType = InventoryExtension::ToClothes(item.Type);
        look.ClothesName = item.Key;
    } else {
        // A type that is neither appearance nor clothes cannot be worn, so there is no look to
        // return.
        throw ArgumentException("undefined category: " + EnumName(item.Type));
    }
    return look;
}

void InventoryItemPanel::Describe(Describer<InventoryItemPanel>& d) {
    using Self = InventoryItemPanel;
    d.Template("UI/Dialog/Stage/Inventory/pfInventoryItemPanel@embededsync");
    d.Inject(&Self::_storyContext);
    d.Bind("Preview", &Self::_preview);
    d.Bind("UsedIcon", &Self::_usedIcon);
    d.Bind("ForSaleIcon", &Self::_forSaleIcon);
    d.Bind("Stroke", &Self::_stroke);
    d.OnClick("", &Self::OnClick);
    d.Created(&Self::Init);
}

void InventoryItemPanel::Init(Ref<InventoryItem> item, const QString& actor, Action<> onClick) {
    _item = std::move(item);
    _onClick = std::move(onClick);
    Owner()->View().Write("premium", _item->Premium());
    UpdateUsed();
    ShowPreview(actor).Forget();
}

void InventoryItemPanel::UpdateUsed() {
    _usedIcon->SetActive(_item->Used);
    // A worn item never shows as for sale, even if it is premium and not purchased.
    _forSaleIcon->SetActive(_item->Premium() && !_item->Purchased && !_item->Used);
}

// Takes the actor by value, since Init does not wait for it and its reference may be gone by the
// time the figure is built.
Task<> InventoryItemPanel::ShowPreview(QString actor) {
    const CharacterBuildView look = LookWithItem(actor, *_item);
    const Ref<SceneObject> figure = (co_await _storyContext->CharacterService()->BuildView(look))->Owner();
    if (Owner()) {
        _preview->SetSprite(Sprite::FromImage(RenderImages(figure, PreviewArea(figure, _item->Type), PREVIEW_PIXELS)));
    }
    // Runs even if the panel has gone meanwhile, so no figure is left behind in the scene.
    figure->DestroyImmediate();
}

} // namespace Taleon
