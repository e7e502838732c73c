/*
 * Builds a layered character in stages that hand a view model along: the requested presets are
 * merged over the defaults, two builders turn them into layer objects, and the container that fits
 * the type and body takes those layers. The warm-up path shares the merge and the layer paths with
 * the build, but creates no objects. Until a layer has a parent, `Build` is responsible for it and
 * destroys it on the way out.
 */
#include "engine/characters/service/CharacterViewService.h"

#include "core/logging/LoggerFactory.h"
#include "engine/characters/service/CharacterTemplates.h"
#include "engine/characters/service/LayerViewBuilders.h"
#include "engine/characters/view/MainCharacterView.h"
#include "resources/ResourceService.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("CharacterViewService");

/// Each requested preset replaces the one before it of the same type.
template <class P>
std::vector<Ref<P>> Merge(const std::vector<Ref<P>>& defaults, const std::vector<Ref<P>>& requested) {
    // Keyed by type, with the defaults entered first. Defaults A (type 1) and B (type 2) with a
    // requested C (type 2) give A and C; if two requested presets share a type, the later one
    // stays.
    OrderedMap<decltype(P::Type), Ref<P>> byType;
    for (const auto* presets : {&defaults, &requested}) {
        for (const Ref<P>& preset : *presets) {
            byType.Set(preset->Type, preset);
        }
    }
    return byType.Values();
}

// `RaceType` only picks the preset: the first one with a race decides, and the race returned is
// read from that preset's name. Without such a preset the result is NONE.
RaceType GetRaceTypeByAppearance(const AppearancePresets& requested) {
    const auto found = std::ranges::find_if(requested, [](const auto& it) { return it->RaceType != RaceType::NONE; });
    return found == requested.end() ? RaceType::NONE : RaceTypeExtensions::GetTypeByPresetName((*found)->Name);
}

// A hero's body comes from the CLOTHES preset, anybody else's from the ALL preset. Without that
// preset the body is CUSTOM, which then takes part in the choice of container.
BodyType GetBodyTypeByClothes(const ClothesPresets& clothes, bool isHero) {
    const ClothesPresetType outfit = isHero ? ClothesPresetType::CLOTHES : ClothesPresetType::ALL;
    const auto found = std::ranges::find_if(clothes, [outfit](const auto& it) { return it->Type == outfit; });
    return found == clothes.end() ? BodyType::CUSTOM : (*found)->BodyType;
}

// A parent is the sign that a layer was placed and now lives and dies with the view, so just the
// parentless ones are destroyed.
void DestroyUnplaced(const auto& layers) {
    for (const auto& layer : layers) {
        if (layer.Container && !layer.Container->Parent()) {
            layer.Container->Destroy();
        }
    }
}

} // namespace

void CharacterViewService::Describe(Injections<CharacterViewService>& d) {
    d.Base<BaseViewService>();
    d.Inject(&CharacterViewService::_appearanceBuilder, &CharacterViewService::_clothesBuilder);
}

CharacterViewService::Presets CharacterViewService::PresetsOf(const BuildInfo& info) {
    const Character& character = *info.Character;
    const AppearancePresets requested = info.Appearances.value_or(AppearancePresets());
    // A missing clothes list and an empty one differ. The empty one gives the defaults for
    // `RaceType::NONE`; the missing one gives the defaults for the race found in the requested
    // appearances.
    return {.Appearances = Merge(character.GetDefaultAppearances(RaceType::NONE), requested),
            .Clothes = info.Clothes ? Merge(character.GetDefaultClothes(RaceType::NONE), *info.Clothes)
                                    : character.GetDefaultClothes(GetRaceTypeByAppearance(requested))};
}

// `info` is taken by value, so the coroutine has its own copy across the awaits.
Task<Ref<CharacterView>> CharacterViewService::Build(BuildInfo info) {
    const Character& character = *info.Character;
    const auto [appearances, clothes] = PresetsOf(info);
    CharacterViewModel model{.Emotion = info.Emotion,
                             .BodyType = GetBodyTypeByClothes(clothes, character.Hero),
                             .CharacterType = character.CharacterType};
    // However the build ends, no layer stays behind in the scene.
    const auto tidyUp = qScopeGuard([&model] {
        DestroyUnplaced(model.Appearance.Items);
        DestroyUnplaced(model.Clothes.Items);
    });
    model.Appearance = co_await _appearanceBuilder->PrepareAppearanceViews(appearances, info.PictureSide);
    model.Clothes = co_await _clothesBuilder->PrepareClothesViews(clothes, info.PictureSide);
    // The model is copied here. The copy shares the layer objects, so the guard above still sees
    // which of them got a parent.
    co_return co_await PrepareContainer(model, info);
}

Task<> CharacterViewService::PreparePictures(BuildInfo info) {
    const auto [appearances, clothes] = PresetsOf(info);
    QStringList paths = _appearanceBuilder->LayerPaths(appearances) + _clothesBuilder->LayerPaths(clothes);
    // Holds just the two values that `CharacterTemplateName` reads; no layers are needed to find
    // the container.
    const CharacterViewModel model{.BodyType = GetBodyTypeByClothes(clothes, info.Character->Hero),
                                   .CharacterType = info.Character->CharacterType};
    if (const std::optional<QString> container = model.CharacterTemplateName()) {
        paths << *container;
    }
    std::vector<Task<Ref<ObjectTemplate>>> loads;
    for (const QString& path : paths) {
        // A failed load ends as a warning and null, so one missing picture does not stop the
        // others from being prepared.
        loads.push_back(LoadTemplateOrWarn(_resourceService, path, "layer", info.PictureSide));
    }
    co_await WhenAll(std::move(loads));
}

Task<Ref<CharacterView>> CharacterViewService::PrepareContainer(CharacterViewModel model, BuildInfo info) {
    const std::optional<QString> templateName = model.CharacterTemplateName();
    if (!templateName) {
        LOG->Warn("missing character container for type: " + EnumName(model.CharacterType));
        // The layers stay without a parent on this path, and the guard in `Build` destroys them.
        co_return co_await BuildEmpty();
    }
    // Loaded directly, not through `LoadTemplateOrWarn`: a container that fails to load ends the
    // build with an exception instead of an empty view.
    const Ref<ObjectTemplate> containerTemplate =
        co_await (info.PictureSide > 0 ? _resourceService->LoadPreviewTemplateAsync(*templateName, info.PictureSide)
                                       : _resourceService->LoadTemplateAsync(*templateName));
    const Ref<SceneObject> container = InstantiateView(*containerTemplate);
    const auto view = container->GetComponent<MainCharacterView>();
    view->Apply(model);
    if (!info.IsPreview && CanShowSilhouette(info.Character->Name)) {
        AddSilhouette(container);
    }
    co_return view;
}

} // namespace Taleon
