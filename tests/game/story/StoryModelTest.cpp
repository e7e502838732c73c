/*
 * Checks the story's data classes without playing a chapter: state saved as JSON and read back,
 * overlays, a character's outfit, the parameters of a play test, and the parsing of background and
 * cutscene strings. Much of the saved state rests on one rule: names are in lower case once saved,
 * while scripts ask for them capitalised, so lookups must bridge the two.
 */
#include "engine/StoryEngine.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/StoredKeys.h"
#include "game/player/model/Cutscenes.h"
#include "game/story/model/BackgroundShaker.h"
#include "game/story/model/MetaBackground.h"
#include "game/story/model/OverlayInfo.h"
#include "game/story/model/StoryCharacter.h"
#include "game/story/model/StoryParams.h"
#include "platform/storage/StoredSettings.h"
#include "support/SceneTest.h"

namespace Taleon {

namespace {

using StoryModel = SceneTest;

// A trip through JSON text, as a save and a later load would make it; the spelling of keys changes
// on the way, and the tests below rely on that.
StoryState SavedAndLoaded(const StoryState& state) {
    return JsonRules::FromText<StoryState>(JsonRules::ToText(state));
}

template <class Presets>
QString NamesOf(const Presets& presets) {
    QStringList names;
    for (const auto& preset : presets) {
        names.append(preset->Name);
    }
    return names.join(' ');
}

TEST_F(StoryModel, CapitalisedNamesAreFoundAgainAfterASave) {
    StoryState state;
    state.Relations.Set("Anna", 4);
    state.Inventory->UpdateItem("Anna", InventoryItemType::ALL_CLOTHES, "Coat", true);
    StoryState loaded = SavedAndLoaded(state);

    EXPECT_EQ(StoredKeys::Get(loaded.Relations, "Anna"), 4);
    // Writing through StoredKeys must hit the stored key anna; the text below shows that no second
    // entry, Anna, appears beside it.
    StoredKeys::Set(loaded.Relations, "Anna", 5);
    EXPECT_EQ(JsonRules::ToText(loaded.Relations), R"({"anna":5})");
    EXPECT_EQ(StoredKeys::NameOf("anna", {"hero", "Anna"}), "Anna");
    EXPECT_TRUE(loaded.Inventory->HasItem("Anna", "Coat", InventoryItemType::ALL_CLOTHES));
    EXPECT_EQ(loaded.Inventory->Actors.Count(), 1);
}

TEST_F(StoryModel, AResumedScriptFindsItsCapitalisedVariablesAndChoices) {
    const auto state = JsonRules::FromText<Ref<StoryState>>(R"({"variables":{"score":3},"choices":{"door":"1"}})");
    const auto globals = JsonRules::FromText<Ref<GlobalVarsState>>(R"({"variables":{"trust":2}})");
    const auto engine = New<StoryEngine>(New<ScriptParser>()->ParseOrFail("@hero Hello.\n"), 0, state, globals);

    EXPECT_EQ(engine->GetVarValue("Score").value().AsInt(), 3);
    EXPECT_EQ(engine->GetGlobalValue("Trust").value().AsInt(), 2);
    EXPECT_EQ(engine->GetChoiceValue("Door"), "1");
}

TEST_F(StoryModel, AnOverlayComesBackFromTheStateOrElseFromTheDevice) {
    StoryState state;
    state.Overlay->Update("callphone", OverlayParameters(CallPhoneInfo("hero", "anna", "park", true)));
    EXPECT_EQ(JsonRules::ToText(state.Overlay),
              R"({"name":"callphone","parameters":{"phoneInfo":)"
              R"({"leftActor":"hero","rightActor":"anna","background":"park","isIncoming":true,"head":""}}})");
    // Update also writes the overlay to the device's settings, a boolean as 1. An empty Overlay
    // therefore still yields anna, read from there.
    EXPECT_EQ(StoredSettings::GetInt("overlay_phoneInfo_IsIncoming"), 1);
    EXPECT_EQ(CallPhoneInfo(Overlay()).RightActor, "anna");

    // With the device's settings gone, the values can come from the saved state alone.
    StoredSettings::DeleteAll();
    const CallPhoneInfo onAnotherDevice(*SavedAndLoaded(state).Overlay);
    EXPECT_EQ(onAnotherDevice.Background, "park");
    EXPECT_TRUE(onAnotherDevice.IsIncoming);

    state.Overlay->Update("videoPlayer", OverlayParameters(OverlayInfo("The storm")));
    EXPECT_EQ(OverlayInfo(*SavedAndLoaded(state).Overlay).Head, "The storm");
}

TEST_F(StoryModel, ACharacterWearsItsStateOverItsDefaults) {
    const auto character = JsonRules::FromText<Ref<Character>>(R"({"raceDependent": true,
        "clothes": [{"name": "Shirt", "type": "CLOTHES", "default": true}, {"name": "Cap", "type": "HAT", "default": true},
                    {"name": "Coat", "type": "CLOTHES"}, {"name": "CoatASN", "type": "CLOTHES"}],
        "appearances": [{"name": "Bob", "type": "HAIR", "default": true}, {"name": "Bun", "type": "HAIR"}]})");
    const StoryCharacter actor{character, New<CharacterState>()};
    // Lost is not among the character's clothes, so the hat falls back to the default Cap; Coat
    // replaces the default Shirt because both are of type CLOTHES.
    actor.State->Clothes = {{ClothesPresetType::CLOTHES, "Coat"}, {ClothesPresetType::HAT, "Lost"}};
    actor.State->Appearance = {{AppearancePresetType::HAIR, "Bun"}};

    // For a race-dependent character the race's own variant wins where there is one: Coat becomes
    // CoatASN, while Cap has no variant and stays. LATINO has none at all here.
    EXPECT_EQ(NamesOf(actor.GetClothes(RaceType::ASIAN)), "CoatASN Cap");
    EXPECT_EQ(NamesOf(actor.GetClothes(RaceType::LATINO)), "Coat Cap");
    EXPECT_EQ(NamesOf(actor.GetStateClothes()), "Coat");
    // Without a race the worn Bun is returned, with one the preset marked as default.
    EXPECT_EQ(NamesOf(actor.GetDefaultAppearance(RaceType::NONE)), "Bun");
    EXPECT_EQ(NamesOf(actor.GetDefaultAppearance(RaceType::ASIAN)), "Bob");
}

TEST_F(StoryModel, APlayTestStartsFromItsVariablesAndStep) {
    // Stored as texts; the run reads them as the script's own literals would be: numbers, booleans, else texts.
    const TestVariables values{
        .Variables = {{"a", "12"}, {"b", "x"}, {"lit", "true"}, {"open", "False"}, {"c", "no"}, {"d", "trueish"}},
        .Characteristics = {{"wit", "-3"}},
        .Relations = {{"ann", "abc"}}};
    const Ref<StoryParams> params =
        StoryParams::Builder().Preview().TestVariables(New<TestVariables>(values)).Step(7).Build();

    const StoryState& state = *params->BookProgress->StoryState;
    EXPECT_TRUE(params->IsEditor);
    EXPECT_EQ(params->ChapterProgress->CurrentStep, 7);
    EXPECT_EQ(JsonRules::ToText(state.Variables),
              R"({"a":12,"b":"x","lit":true,"open":false,"c":false,"d":"trueish"})");
    EXPECT_EQ(state.Properties.At("wit"), -3);
    // A text that is no number counts as 0 in a relation.
    EXPECT_EQ(state.Relations.At("ann"), 0);
}

TEST_F(StoryModel, BackgroundRequestsConvertTheScriptsValues) {
    const BackgroundShaker shaker("rotation", true, 500, 50, 20, 10, 90, false);
    EXPECT_EQ(shaker.ShakeType, ShakeType::ROTATION);
    EXPECT_FLOAT_EQ(shaker.Duration, 0.5F);
    // Milliseconds become seconds and forces are divided by 100: 50 gives X 0.5, and 20 gives 0.2
    // for both Y and Z.
    EXPECT_EQ(shaker.Force, (Vector3{0.5F, 0.2F, 0.2F}));
    EXPECT_EQ(BackgroundShaker("wobble", false, 0, 0, 0, 0, 0, false).ShakeType, ShakeType::POSITION);

    MetaBackground background("park", BackgroundDisplayType::MOVE, 50);
    // A blank text adds nothing; a++b adds a, an empty element and b; from b+c only c is new.
    for (const char* elements : {" ", "a++b", "b+c"}) {
        background.AddShownElements(elements);
    }
    EXPECT_EQ(background.GetShownString(), "a++b+c");
}

TEST(CutsceneMeta, SplitsItsStringAtTheFirstMarks) {
    // The name ends at the first ^ or _, whichever comes earlier. In p_ark^lamp the _ comes first,
    // so ^lamp belongs to the hidden part and nothing is shown. A second _ ends the hidden part,
    // which drops dog from park_car_dog, and a ^ with nothing behind it gives one empty element,
    // not none.
    const CutsceneMeta cases[] = {
        {"park", "park", {}, {}},
        {"park^lamp+bench_car+dog", "park", {"lamp", "bench"}, {"car", "dog"}},
        {"park^", "park", {""}, {}},
        {"p_ark^lamp", "p", {}, {"ark^lamp"}},
        {"park_car_dog", "park", {}, {"car"}},
        {"", "", {}, {}},
    };
    for (const CutsceneMeta& expected : cases) {
        const CutsceneMeta meta = CutsceneMeta::Parse(expected.Cutscene);
        EXPECT_EQ(std::tie(meta.Name, meta.ShownElements, meta.HiddenElements),
                  std::tie(expected.Name, expected.ShownElements, expected.HiddenElements))
            << qPrintable(expected.Cutscene);
    }
    EXPECT_EQ(CutsceneGroupMeta("g", {"park^lamp", "park^bench"}).GetAllCutsceneNames(), QStringList{"park"});
}

} // namespace

} // namespace Taleon
