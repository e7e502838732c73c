#pragma once

#include "core/ioc/Injection.h"
#include "engine/characters/model/Presets.h"
#include "engine/characters/view/CharacterViewModel.h"
#include "platform/async/Task.h"

namespace Taleon {

class CharacterDescriptorAccess;
class ResourceService;

/// Turns the items of presets into layer objects, which belong to the caller. All templates load at the same time.
/// An item without a catalogue entry, or a layer without a template, is left out with a warning.
class LayerViewBuilder : public Object {
public:
    /// An item's scale is counted in these steps.
    static constexpr float SCALE_STEP = 0.005F;

    static void Describe(Injections<LayerViewBuilder>& d);

protected:
    template <class ViewItem>
    struct Layer {
        ViewItem View;
        QString Path;
        Ref<CharactersTabItem> Item;
    };

    /// With `pictureSide`, the layers' pictures are decoded at a preview's size (`LoadTemplateOrWarn`).
    template <class ViewItem>
    Task<std::vector<ViewItem>> Instantiate(std::vector<Layer<ViewItem>> layers, QString what, int pictureSide);
    template <class ViewItem>
    static QStringList PathsOf(const std::vector<Layer<ViewItem>>& layers);

    Ref<CharacterDescriptorAccess> _descriptorAccess;

private:
    Ref<ResourceService> _resourceService;
};

class AppearanceViewBuilder final : public LayerViewBuilder {
public:
    Task<AppearanceViewModel> PrepareAppearanceViews(AppearancePresets presets, int pictureSide = 0);
    /// The templates of the layers that a view of these presets holds.
    QStringList LayerPaths(const AppearancePresets& presets) const;

private:
    std::vector<Layer<AppearanceViewItem>> Layers(const AppearancePresets& presets) const;
    void AddLayers(const Ref<AppearanceItem>& item, std::vector<Layer<AppearanceViewItem>>& layers) const;
};

class ClothesViewBuilder final : public LayerViewBuilder {
public:
    Task<ClothesViewModel> PrepareClothesViews(ClothesPresets presets, int pictureSide = 0);
    /// The templates of the layers that a view of these presets holds.
    QStringList LayerPaths(const ClothesPresets& presets) const;

private:
    std::vector<Layer<ClothesViewItem>> Layers(const ClothesPresets& presets) const;
    void AddLayers(const Ref<ClothesItem>& item, std::vector<Layer<ClothesViewItem>>& layers) const;
};

} // namespace Taleon
