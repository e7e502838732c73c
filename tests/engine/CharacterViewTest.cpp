/*
 * Builds characters as scene objects and checks which sprites end up visible. The fixture fills a
 * container with bundles from disk and catalogues fetched from a local server; a test then takes a
 * character from the sample book, lets a service build its view, places it on the canvas and steps
 * time forward. Visible sprites are flattened into one string, so layers, fades and replacements
 * can be compared as text. Catalogue entries are shared through the container, so a change to one
 * affects the views built after it in the same test.
 */
#include "core/ioc/AppContext.h"
#include "engine/characters/CharacterModule.h"
#include "engine/characters/descriptor/CharacterDescriptorAccess.h"
#include "engine/characters/service/CharacterGenerateService.h"
#include "engine/characters/service/CharacterViewService.h"
#include "engine/characters/service/CustomCharacterViewService.h"
#include "engine/characters/service/PresetBuilder.h"
#include "engine/characters/view/TaleonResourceOnTimer.h"
#include "platform/scene/Graphics.h"
#include "platform/storage/Files.h"
#include "resources/ResourcesModule.h"
#include "resources/descriptors/DescriptorLoader.h"
#include "resources/packs/BundlePack.h"
#include "resources/packs/ResourcePackManager.h"
#include "support/Paths.h"
#include "support/SceneTest.h"
#include "support/StandIn.h"
#include "support/engine/Playthrough.h"

namespace Taleon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ViewEmotionType;

// Blend time in seconds. Tests step by half of it to look into a running blend and by twice of it
// to be past the end.
constexpr float FADE = 0.2F;

template <class Descriptor>
Ref<Descriptor> Entry(const QString& attributes, const QString& children = {}) {
    auto entry = New<Descriptor>();
    // Configure runs inside this helper, so an entry that cannot be read throws from the call to
    // Entry itself.
    entry->Configure(*Configuration::Parse("<config " + attributes + ">" + children + "</config>"));
    return entry;
}

TEST(CharacterCatalogues, ReadResourcesInBothForms) {
    using Appearance = AppearanceItemMetaDescriptor;
    using Clothes = ClothesItemMetaDescriptor;
    // Hair takes its resources from child elements, so the attribute leaves the list empty; makeup
    // reads the attribute, split at the @ signs, with the bundle as second part.
    EXPECT_THAT(Entry<Appearance>(R"(characterType="Male" type="hair" resource="a@b")")->Resources, IsEmpty());
    EXPECT_EQ(Entry<Appearance>(R"(characterType="male" type="makeup" resource="a@b@c")")->ResourceMeta().Bundle(),
              "b");
    const auto hair = Entry<Appearance>(R"(characterType="male" type="hair")",
                                        R"(<resource path="a" type="wig"/><resource path="b" type="hairFront"/>)");
    // The hairFront resource is the one returned, although wig is listed before it.
    EXPECT_EQ(hair->ResourceMeta().Path, "b");

    EXPECT_THROW(Entry<Clothes>(R"(characterType="male" type="hat" resource="a@b")")->ResourceMeta(), Exception);
    // The catalogue spelling "tatto" must lead to TATTOO in both enums, the item type and the view
    // type. ClothesItemTypeUtil::Parse refuses that spelling, so the mapping has to be made while
    // the entry is read.
    const auto tattoo = Entry<Clothes>(R"(characterType="male" type="tatto" bodyType="custom" resource="a")");
    EXPECT_EQ(tattoo->Type, ClothesItemType::TATTOO);
    EXPECT_EQ(tattoo->ResourceMeta().Type, ClothesViewItemType::TATTOO);
    EXPECT_THROW(Entry<Clothes>(R"(type="hat")"), Exception);
    // The list is split at commas and nothing else: the blank before b stays, and the trailing
    // comma adds an empty element.
    EXPECT_THAT(Entry<CustomCharacterMetaDescriptor>(R"(appearances="a, b,")")->Appearances,
                ElementsAre("a", " b", ""));
}

// Lets a test choose who is shown as a silhouette. The list starts empty, so nobody is until a
// test fills it.
struct Silhouettes final : ISilhouetteSource {
    QStringList Actors;
    bool IsSilhouette(const QString& actor) const override { return Actors.contains(actor); }
};

/// The cast of the first sample book, built from the real catalogues and bundles.
class CharacterViews : public SceneTest {
protected:
    // The container has to be in place with its modules before anything is resolved from it, and
    // the bundles are registered before the first view asks for a sprite.
    void SetUp() override {
        Container = SceneObject::Create("Container")->AddComponent<IoCContainer>();
        AppContext::SetContainer(Container);
        Container->RegisterModule(ResourcesModule());
        Container->RegisterModule(CharacterModule());
        Container->RegisterSingleton<ISilhouetteSource, Silhouettes>();
        Stage = CreateCanvas();
        Stage->AddComponent<Image>()->SetColor(QColor(70, 90, 130));

        for (const QFileInfo& file : QDir(BuildPath("content/bundles")).entryInfoList({"*.bundle"})) {
            // Drops the last part after an underscore: hats_male_12.bundle is registered as
            // hats_male. A file name without an underscore would give an empty name.
            const QString name = file.baseName().section(u'_', 0, -2);
            Container->Resolve<ResourcePackManager>()->AddResourcePack(name,
                                                                       New<DiskBundlePack>(name, file.filePath()));
        }
        const StandIn server;
        const auto loader = SceneObject::Create("Loader")->AddComponent<DescriptorLoader>();
        loader->Url(server.BaseUrl() + "/assets/meta")->Registry(Container->Resolve<DescriptorRegistry>());
        Catalogue()->ConfigureLoader(*loader);
        // Waits here because the server lives only until the end of this method, so the catalogues
        // must have arrived by then.
        Await<void>(loader->Load());
    }

    Ref<CharacterDescriptorAccess> Catalogue() const { return Container->Resolve<CharacterDescriptorAccess>(); }

    // Parses the book anew on every call, so a test may change the character it gets without
    // affecting a later call. The name must be in the book, as the search result is used directly.
    static Ref<Character> Cast(const QString& name) {
        const JsonValue book = JsonRules::Parse(Files::ReadAll(SourcePath("content/books/lighthouse/book.json")));
        const auto cast = JsonRules::FromValue<std::vector<Ref<Character>>>(book.at("characters"));
        return *std::ranges::find_if(cast, [&name](const Ref<Character>& it) { return it->Name == name; });
    }

    // The view returned here has no place on the canvas yet, and its removal timer is running;
    // Place is what ends that.
    Ref<CharacterView> Build(const BuildInfo& info) {
        return Await(Container->Resolve<CharacterViewService>()->Build(info));
    }

    Ref<CharacterView> Show(const BuildInfo& info) { return Place(Build(info)); }

    // Custom characters go through their own service, which takes the emotion and the name of the
    // appearance at build time instead of a set of presets.
    Ref<CharacterView> ShowCat(const QString& appearance, ViewEmotionType emotion, bool isPreview = false) {
        const auto service = Container->Resolve<CustomCharacterViewService>();
        return Place(Await(service->Build(Cast("bosun"), emotion, appearance, isPreview)));
    }

    Ref<CharacterView> Place(const Ref<CharacterView>& view) {
        view->Owner()->SetParent(Stage);
        Step();
        return view;
    }

    /// The names of the sprites that can be seen, back to front; " fading" marks those that are not opaque.
    static QString Drawn(const Ref<CharacterView>& view) {
        QStringList names;
        for (const Ref<Image>& image : view->Owner()->GetComponentsInChildren<Image>()) {
            // Alpha 0 is skipped, 1 to 254 is marked as fading and 255 gives the bare name, so a
            // blend shows up as two fading faces.
            if (const int alpha = image->Color().alpha(); alpha > 0) {
                names << image->GetSprite()->Name() + (alpha < 255 ? " fading" : "");
            }
        }
        return names.join(", ");
    }

    static bool IsSilhouette(const Ref<CharacterView>& view) {
        // Counts fully transparent images too, so a face waiting for its emotion must already
        // carry the effect. A view without images would pass, which is why the silhouette test
        // also looks at what is drawn.
        return std::ranges::all_of(view->Owner()->GetComponentsInChildren<Image>(),
                                   [](const Ref<Image>& image) { return image->Effect() == "silhouette"; });
    }

    Ref<IoCContainer> Container;
    // The canvas that views are placed on. It has a coloured image of its own, which Drawn does
    // not report because it searches below the view.
    Ref<SceneObject> Stage;
};

TEST_F(CharacterViews, TheFaceBlendsToTheEmotionOfALine) {
    const Ref<CharacterView> hero = Show(BuildInfo(Cast("hero")));
    const QString neutral = Drawn(hero);
    ASSERT_TRUE(neutral.contains("Neutral")) << neutral.toStdString();
    Shot("character-neutral");

    // Follows the way of a story line: the smiley becomes an EmotionType, and that becomes the
    // emotion of the view.
    hero->ChangeEmotion(EmotionTypeExtensions::ConvertToView(EmotionTypeUtils::GetBySmile(u"=)")), FADE);
    Step(FADE / 2);
    EXPECT_TRUE(Drawn(hero).contains("Happy fading") && Drawn(hero).contains("Neutral fading"));
    Shot("character-blending");
    // The two extra frames make sure the blend has ended despite rounding in the steps.
    Step(FADE / 2 + 2 * FRAME);
    // Swapping one word in the earlier text proves that the other layers, and their order, did not
    // change.
    EXPECT_EQ(Drawn(hero), QString(neutral).replace("Neutral", "Happy"));
    Shot("character-happy");

    hero->ChangeEmotion(CONFUSE, FADE);
    Step(2 * FADE);
    // For this emotion the neutral face stays, and a further sprite is drawn in front of
    // everything else.
    EXPECT_EQ(Drawn(hero), neutral + ", puzzled");
}

TEST_F(CharacterViews, AHatSwapsTheHairOrHidesIt) {
    const Ref<Character> hero = Cast("hero");
    const Ref<ClothesPreset> beanie = hero->FindClothes("Beanie");
    const QString hairId = hero->FindAppearance("Waves")->FindItem(AppearanceItemType::HAIR)->Id;
    const auto hairOf = [&](const BuildInfo& info) {
        const Ref<CharacterView> view = Show(info);
        Shot(QString("character-hat-%1").arg(Drawn(view).count("Hat")));
        const QStringList hair = Drawn(view).split(", ").filter("Hair");
        // Removes the view at once, so that the next picture does not show two characters on top
        // of each other.
        view->Owner()->DestroyImmediate();
        // Taking the hair id out of the sprite names leaves just the layer, such as Back or
        // HatFront, whichever hair the hero wears.
        return hair.join(u' ').remove(hairId);
    };
    EXPECT_EQ(hairOf(BuildInfo(hero)), "Back Front");
    EXPECT_EQ(hairOf(BuildInfo(hero, ClothesPresets{beanie})), "HatBack HatFront");
    // Changes the shared catalogue entry, not the preset, so the same beanie now hides the hair in
    // the next build.
    Catalogue()->RequireClothesItem(beanie->RequireItem(ClothesItemType::HAT)->Id)->HideHair = true;
    EXPECT_EQ(hairOf(BuildInfo(hero, ClothesPresets{beanie})), "");
}

TEST_F(CharacterViews, RequestedPresetsReplaceTheDefaultsOfTheirTypesAndAreShifted) {
    const Ref<Character> hero = Cast("hero");
    const Ref<ClothesPreset> body = New<ClothesPreset>();
    body->Type = ClothesPresetType::CUSTOM_BODY;
    body->PutItem(ClothesItemType::CUSTOM_BODY, New<ClothesItem>(CharactersTabItem{"fCustomBodyDeep", 7, -3, 20, -20}));

    const Ref<CharacterView> view = Show(BuildInfo(hero, ClothesPresets{hero->FindClothes("Starlight"), body}));
    // Starlight takes the place of the default Sweater because both fill the same type; worn
    // together, both names would be drawn.
    EXPECT_TRUE(Drawn(view).contains("Starlight") && !Drawn(view).contains("Sweater")) << Drawn(view).toStdString();
    const Ref<SceneObject> bodySlot = view->Owner()->FindDescendant("body");
    // One child shows that the requested body replaced the default one and was not laid over it.
    ASSERT_EQ(bodySlot->ChildCount(), 1);
    EXPECT_EQ(bodySlot->GetChild(0)->AnchoredPosition(), Vector2(7, -3));
    // Scale values are offsets from full size: 20 gives 1.1 and -20 gives 0.9, which is 1 + value
    // / 200.
    EXPECT_NEAR((bodySlot->GetChild(0)->LocalScale() - Vector2(1.1, 0.9)).Magnitude(), 0, 1e-5);
}

TEST_F(CharacterViews, WhatIsMissingIsLeftOutAndNoLayerIsLeftBehind) {
    const ProblemLog problems;
    // Counted after the set-up and before the first build. Shown views hang below the canvas, so
    // any growth would be an object left loose by an incomplete build.
    const std::size_t roots = SceneObject::Roots().size();
    const Ref<Character> hero = Cast("hero");
    const Ref<ClothesPreset> outfit = hero->FindClothes("Sweater");
    outfit->PutItem(ClothesItemType::JACKET, New<ClothesItem>(CharactersTabItem{"fUnknown"}));
    const auto face = Catalogue()->RequireAppearanceItem(
        hero->FindAppearance("FaceEUR")->FindItem(AppearanceItemType::CUSTOM_FACE)->Id);
    // The bundle name is kept and only the template is one that does not exist, so the face is
    // lost while the hair is still built.
    face->Resources.front().Path = "pfGone@femaleappearances";

    const QString drawn = Drawn(Show(BuildInfo(hero)));
    EXPECT_TRUE(drawn.contains("Hair") && !drawn.contains("Face")) << drawn.toStdString();
    // Without a usable body type there is no container to put layers in, and the result is an
    // empty view, not null.
    outfit->BodyType = BodyType{};
    EXPECT_TRUE(Show(BuildInfo(hero)).As<EmptyCharacterView>());
    EXPECT_THAT(problems.Messages(),
                testing::IsSupersetOf<QString>({"missing clothes item meta: fUnknown",
                                                "missing appearance template: pfGone@femaleappearances",
                                                "missing character container for type: FEMALE"}));
    EXPECT_EQ(SceneObject::Roots().size(), roots);
}

TEST_F(CharacterViews, AViewThatNobodyPlacesGoesAfterThirtySeconds) {
    const Ref<CharacterView> forgotten = Build(BuildInfo(Cast("nadia")));
    const Ref<CharacterView> late = Build(BuildInfo(Cast("nadia")));
    // 29 seconds is just short of the limit, so both views are still there.
    Step(29);
    EXPECT_TRUE(forgotten);
    // Placing stops the countdown for this view. The two seconds that follow pass the limit of
    // thirty, and only the view left alone is destroyed.
    Place(late);
    Step(2);
    EXPECT_FALSE(forgotten);
    EXPECT_TRUE(late && !late->Owner()->GetComponent<TaleonResourceOnTimer>());
}

TEST_F(CharacterViews, ACustomCharacterStaysVisibleThroughQuickChanges) {
    const Ref<CharacterView> cat = ShowCat("Sailor", HAPPY);
    EXPECT_EQ(Drawn(cat), "SailorHappy");
    Shot("character-custom");
    cat->ChangeEmotion(ANGRY, FADE);
    Step(FADE / 2);
    // Turns back while the blend to ANGRY is half done. The end must be a single opaque face, with
    // neither a leftover of ANGRY nor a cat faded out completely.
    cat->ChangeEmotion(HAPPY, FADE);
    Step(2 * FADE);
    EXPECT_EQ(Drawn(cat), "SailorHappy");

    cat->Owner()->SetActive(false);
    cat->Owner()->SetActive(true);
    // Switching the object off and on resets the face to neutral; the emotion set before is not
    // restored.
    EXPECT_EQ(Drawn(cat), "SailorNeutral");

    const ProblemLog problems;
    // An unknown appearance falls back to Ashore but keeps the requested emotion, and the name
    // that was not found is logged.
    EXPECT_EQ(Drawn(ShowCat("Pirate", CONFUSE)), "AshoreConfuse");
    EXPECT_THAT(problems.Messages(), ElementsAre("appearance not found: Pirate"));
}

TEST_F(CharacterViews, ASilhouetteHidesEveryVariantAndEmotionButNoPreview) {
    // Has to be set before the views are built, and goes through the container because the
    // services use that same instance.
    Container->Resolve<ISilhouetteSource>().As<Silhouettes>()->Actors = {"bosun", "elias"};
    const Ref<CharacterView> cat = ShowCat("Sailor", NEUTRAL);
    const Ref<CharacterView> elias = Show(BuildInfo(Cast("elias"), std::nullopt, std::nullopt));
    for (const Ref<CharacterView>& view : {cat, elias}) {
        // The emotion changes after the build, so the face that appears now must have the effect
        // as well.
        view->ChangeEmotion(FEAR, FADE);
        Step(2 * FADE);
        EXPECT_TRUE(IsSilhouette(view) && Drawn(view).contains("Fear"));
    }
    cat->Owner()->DestroyImmediate();
    Shot("character-silhouette");
    EXPECT_FALSE(IsSilhouette(ShowCat("Sailor", NEUTRAL, true)));
    // Elias is still on the list. The short form of BuildInfo shows him in full, whereas the form
    // with two empty options above gave the silhouette.
    EXPECT_FALSE(IsSilhouette(Show(BuildInfo(Cast("elias")))));
}

TEST_F(CharacterViews, GeneratedPresetsGiveADressedCharacter) {
    const ProblemLog problems;
    for (const CharacterType type : CharacterTypeUtil::GetHeroTypes()) {
        const auto clothes = New<ClothesPreset>(ClothesPreset{{.Default = true}, BodyType::CUSTOM});
        PresetBuilder(Catalogue()).GenerateClothes(type, ClothesPresetType::ALL, clothes);
        // The generator takes the last catalogue item that fits the character type and the CUSTOM
        // body, so the order of the catalogue decides what is worn.
        EXPECT_EQ(clothes->RequireItem(ClothesItemType::SHIRT)->Id,
                  Catalogue()->FindClothesItems(type, ClothesItemType::SHIRT, BodyType::CUSTOM).back()->Id);

        const auto appearance = PresetBuilder::GenerateAppearancePreset(type, AppearancePresetType::ALL);
        const auto character =
            New<Character>(Character{.CharacterType = type, .Appearances = {appearance}, .Clothes = {clothes}});
        const QString drawn = Drawn(Show(BuildInfo(character)));
        EXPECT_TRUE(drawn.contains("Body") && drawn.contains("Face") && drawn.contains("Hair")) << drawn.toStdString();
    }
    // No message over all hero types means that each generated id was found in the catalogues and
    // bundles.
    EXPECT_THAT(problems.Messages(), IsEmpty());
}

QStringList PresetNames(const auto& presets) {
    QStringList names;
    for (const auto& preset : presets) {
        names << preset->Name;
    }
    return names;
}

TEST_F(CharacterViews, NewCharactersGetOneDefaultPresetOfEachTypeTheirPartTakes) {
    const auto generate = Container->Resolve<CharacterGenerateService>();
    const auto hero = New<Character>(Character{.CharacterType = CharacterType::MALE, .Hero = true});
    // Starts with a nameless preset to show that generating replaces the list: it is missing from
    // the names expected below.
    hero->Clothes = {New<ClothesPreset>()};
    generate->GenerateIn(*hero);
    EXPECT_THAT(PresetNames(hero->Clothes),
                ElementsAre("DefaultCustom_body", "DefaultClothes", "DefaultGlasses", "DefaultHat", "DefaultCoulomb",
                            "DefaultBag", "DefaultEarring", "DefaultBracelet", "DefaultRing", "DefaultTattoo",
                            "DefaultDecor"));
    // A hero gets a preset for each separate type and none of type ALL, while the side character
    // below gets one ALL preset instead.
    EXPECT_TRUE(std::ranges::all_of(hero->Clothes, [](const auto& preset) {
        return preset->Default && preset->BodyType == BodyType::CUSTOM && preset->Type != ClothesPresetType::ALL;
    }));
    EXPECT_THAT(PresetNames(hero->Appearances), ElementsAre("DefaultHead", "DefaultHair", "DefaultFace_special"));
    EXPECT_EQ(hero->Clothes.at(1)->RequireItem(ClothesItemType::SHIRT)->Id,
              Catalogue()->FindClothesItems(CharacterType::MALE, ClothesItemType::SHIRT, BodyType::CUSTOM).back()->Id);

    const auto side = generate->Generate(CharacterType::FEMALE);
    EXPECT_THAT(PresetNames(side->Clothes), ElementsAre("Default"));
    EXPECT_THAT(PresetNames(side->Appearances), ElementsAre("Default"));
    EXPECT_EQ(side->Clothes.front()->Type, ClothesPresetType::ALL);
    EXPECT_TRUE(side->Name.isNull() && side->Id == 0 && !side->Hero);

    // A preset that is not a default gets no name, but is still filled with items such as pants.
    const auto blank = generate->GenerateClothesPreset(CharacterType::FEMALE, ClothesPresetType::CLOTHES, false);
    EXPECT_TRUE(blank->Name.isEmpty() && !blank->Default && blank->ContainsAnyItem(ClothesItemType::PANTS));

    const auto cat = generate->Generate(CharacterType::CUSTOM);
    // A custom character is drawn from a prefab, so it gets an id for that and no presets at all.
    EXPECT_EQ(cat->CustomPrefabId, "cBosun");
    EXPECT_TRUE(cat->Clothes.empty() && cat->Appearances.empty());
}

} // namespace
} // namespace Taleon
