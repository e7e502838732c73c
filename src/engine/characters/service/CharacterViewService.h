#pragma once

#include "engine/characters/model/Character.h"
#include "engine/characters/service/BaseViewService.h"

namespace Taleon {

class AppearanceViewBuilder;
class ClothesViewBuilder;
struct CharacterViewModel;

/// Builds the view of a layered character. Nothing is cached: each view is new and belongs to the caller.
class CharacterViewService final : public BaseViewService {
public:
    static void Describe(Injections<CharacterViewService>& d);

    /// Gives an empty view when there is no container for the character's type and body.
    Task<Ref<CharacterView>> Build(BuildInfo info);
    /// Decodes the pictures that a view of this look would show, as `Build` would, and lets them go: the latest
    /// previews stay kept by the bundles (`AssetBundle::LoadPreview`), so that a view of a look prepared at its
    /// picture side finds them decoded. A look of whole pictures gains nothing from it.
    Task<> PreparePictures(BuildInfo info);

private:
    struct Presets {
        AppearancePresets Appearances;
        ClothesPresets Clothes;
    };

    /// The character's defaults with the presets asked for in their places.
    static Presets PresetsOf(const BuildInfo& info);
    Task<Ref<CharacterView>> PrepareContainer(CharacterViewModel model, BuildInfo info);

    Ref<AppearanceViewBuilder> _appearanceBuilder;
    Ref<ClothesViewBuilder> _clothesBuilder;
};

} // namespace Taleon
