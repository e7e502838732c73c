#pragma once

#include "ui/Controller.h"

namespace Taleon {

class StoryContext;
struct CharacterBuildView;
struct InventoryItem;

/// The actor as they are dressed now, with the item in place of what they wear of its category.
/// Throws for a category that the wardrobe does not offer.
CharacterBuildView LookWithItem(const QString& actor, const InventoryItem& item);

/// One cell of the wardrobe: a still of the part of the actor that the item changes.
class InventoryItemPanel final : public Component {
public:
    static void Describe(Describer<InventoryItemPanel>& d);

    void Init(Ref<InventoryItem> item, const QString& actor, Action<> onClick);
    const Ref<InventoryItem>& Item() const { return _item; }
    void SetSelected(bool selected) { _stroke->SetActive(selected); }
    /// Brings the marks for "worn" and "for sale" up to date.
    void UpdateUsed();

private:
    Task<> ShowPreview(QString actor);
    void OnClick() { _onClick(); }

    Ref<StoryContext> _storyContext;
    Ref<Image> _preview;
    Ref<SceneObject> _usedIcon;
    Ref<SceneObject> _forSaleIcon;
    Ref<SceneObject> _stroke;
    Ref<InventoryItem> _item;
    Action<> _onClick;
};

} // namespace Taleon
