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

private:
    Task<Ref<CharacterView>> PrepareContainer(CharacterViewModel model, BuildInfo info);

    Ref<AppearanceViewBuilder> _appearanceBuilder;
    Ref<ClothesViewBuilder> _clothesBuilder;
};

} // namespace Taleon
