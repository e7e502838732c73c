/*
 * Turns presets into scene objects in two stages. First the presets are flattened into a list of
 * layers, each with its type, template path and source item; then the templates are loaded and
 * instantiated with the item's position and scale. The path lists come from the same flattening,
 * so preparing pictures and building a view ask for the same templates. The appearance and clothes
 * builders differ in how they treat incomplete catalogue entries.
 */
#include "engine/characters/service/LayerViewBuilders.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/service/CharacterTemplates.h"
#include "platform/scene/Asset.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("LayerViewBuilder");

} // namespace

void LayerViewBuilder::Describe(Injections<LayerViewBuilder>& d) {
    d.Inject(&LayerViewBuilder::_resourceService, &LayerViewBuilder::_descriptorAccess);
}

template <class ViewItem>
Task<std::vector<ViewItem>> LayerViewBuilder::Instantiate(std::vector<Layer<ViewItem>> layers, QString what,
                                                          int pictureSide) {
    // One load per layer, all requested before the first is awaited, so that they can overlap.
    std::vector<Task<Ref<ObjectTemplate>>> loads;
    for (const Layer<ViewItem>& layer : layers) {
        loads.push_back(LoadTemplateOrWarn(_resourceService, layer.Path, what, pictureSide));
    }
    std::vector<Ref<ObjectTemplate>> templates;
    // Awaited in the order of the layers, whichever finishes first, because `templates[i]` has to
    // belong to `layers[i]` below.
    for (const auto& load : loads) {
        templates.push_back(co_await load);
    }

    // Objects are created only after the last load has ended, so a load that is cancelled leaves
    // no half-built set of layers behind.
    std::vector<ViewItem> views;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // A failed load left null here. Its layer is skipped, so the result can be shorter than
        // `layers`, and its indexes need not match.
        if (templates[i]) {
            ViewItem& view = views.emplace_back(layers[i].View);
            view.Container = templates[i]->Instantiate();
            const CharactersTabItem& item = *layers[i].Item;
            // Scale values are counts of steps: 20 steps of 0.005 come to 0.1.
            TransformExtensions::ChangeTransform(view.Container, {item.PosX, item.PosY}, {item.ScaleX, item.ScaleY},
                                                 SCALE_STEP);
        }
    }
    co_return views;
}

template <class ViewItem>
QStringList LayerViewBuilder::PathsOf(const std::vector<Layer<ViewItem>>& layers) {
    QStringList paths;
    for (const Layer<ViewItem>& layer : layers) {
        paths << layer.Path;
    }
    return paths;
}

Task<AppearanceViewModel> AppearanceViewBuilder::PrepareAppearanceViews(AppearancePresets presets, int pictureSide) {
    // The word goes into the warning about a failed load, as in "missing appearance template:
    // <path>".
    co_return AppearanceViewModel{co_await Instantiate(Layers(presets), "appearance", pictureSide)};
}

QStringList AppearanceViewBuilder::LayerPaths(const AppearancePresets& presets) const {
    return PathsOf(Layers(presets));
}

// The order is that of the presets, then of the items in each, then of each item's resources.
// `Instantiate` keeps it.
std::vector<LayerViewBuilder::Layer<AppearanceViewItem>>
AppearanceViewBuilder::Layers(const AppearancePresets& presets) const {
    std::vector<Layer<AppearanceViewItem>> layers;
    for (const Ref<AppearancePreset>& preset : presets) {
        for (const auto& [type, item] : preset->Items) {
            AddLayers(item, layers);
        }
    }
    return layers;
}

// One item can give several layers, one for each resource with a type. An unknown id costs just
// this item; the rest of the character is still built.
void AppearanceViewBuilder::AddLayers(const Ref<AppearanceItem>& item,
                                      std::vector<Layer<AppearanceViewItem>>& layers) const {
    const Ref<AppearanceItemMetaDescriptor> entry = _descriptorAccess->GetAppearanceItem(item->Id);
    if (!entry) {
        LOG->Warn("missing appearance item meta: " + item->Id);
        return;
    }
    for (const AppearanceResourceMetaDescriptor& resource : entry->Resources) {
        // Checked before the type, so a null path throws even for a resource that would be skipped
        // below. An empty path that is not null passes.
        if (resource.Path.isNull()) {
            throw NullReferenceException("!!! NULL Path");
        }
        // A resource without a type has no slot to go to and is skipped silently, whereas the
        // clothes builder throws in that case.
        if (resource.Type) {
            // The item travels with the layer because `Instantiate` takes position and scale from
            // it.
            layers.push_back({{.Type = *resource.Type}, resource.Path, item});
        }
    }
}

Task<ClothesViewModel> ClothesViewBuilder::PrepareClothesViews(ClothesPresets presets, int pictureSide) {
    co_return ClothesViewModel{co_await Instantiate(Layers(presets), "clothes", pictureSide)};
}

QStringList ClothesViewBuilder::LayerPaths(const ClothesPresets& presets) const {
    return PathsOf(Layers(presets));
}

std::vector<LayerViewBuilder::Layer<ClothesViewItem>> ClothesViewBuilder::Layers(const ClothesPresets& presets) const {
    std::vector<Layer<ClothesViewItem>> layers;
    for (const Ref<ClothesPreset>& preset : presets) {
        for (const auto& [type, item] : preset->Items) {
            AddLayers(item, layers);
        }
    }
    return layers;
}

void ClothesViewBuilder::AddLayers(const Ref<ClothesItem>& item, std::vector<Layer<ClothesViewItem>>& layers) const {
    const Ref<ClothesItemMetaDescriptor> entry = _descriptorAccess->GetClothesItem(item->Id);
    if (!entry) {
        LOG->Warn("missing clothes item meta: " + item->Id);
        return;
    }
    // Clothes without a body type give no layers, and no warning either.
    if (!entry->BodyType) {
        return;
    }
    for (const ClothesResourceMetaDescriptor& resource : entry->Resources) {
        if (!resource.Type) {
            LOG->Error("NULL");
            // Unlike an unknown id, this ends the whole build: the exception passes through
            // `PrepareClothesViews` to whoever awaits it.
            throw InvalidOperationException("clothes resource without a layer type: " + resource.Path);
        }
        // The entry's `HideHair` becomes `HideHat` on each layer of the item.
        // `AppearanceController` reads it from the hat layer to decide whether the hat variants of
        // the hair are shown.
        layers.push_back({{.Type = *resource.Type, .HideHat = entry->HideHair}, resource.Path, item});
    }
}

} // namespace Taleon
