/*
 * Checks the character data model without building a scene: presets are parsed from JSON text,
 * looked up, copied and compared, and enum texts, story state and the inventory are exercised
 * beside them. Every test creates its own objects, so it may change or clear them without touching
 * another test. Preset lists are reduced to names, because the order in which presets come back is
 * checked as well as their choice.
 */
#include "engine/characters/model/Character.h"
#include "engine/characters/model/DiffPreset.h"
#include "engine/characters/model/DifferentItemUtils.h"
#include "engine/state/StoryState.h"

namespace Taleon {
namespace {

using testing::ElementsAre;

Ref<Character> Anna() {
    // The order of the entries matters: Spare stands before the default Dress, and Dress before
    // Plain, so a lookup that merely kept the JSON order would fail the tests below.
    return JsonRules::FromText<Ref<Character>>(R"({"name": "anna", "characterType": "female", "released": true,
        "avatarPosition": {"posX": 3},
        "clothes": [
            {"name": "Spare", "type": "CLOTHES"},
            {"name": "Asian", "type": "ALL", "default": true, "raceType": "ASIAN"},
            {"name": "Dress", "type": "CLOTHES", "default": true, "items": {"shirt": {"id": "s1"}}},
            {"name": "Plain", "type": "ALL", "default": true},
            {"name": "Cap", "type": "HAT"}],
        "appearances": [
            {"name": "FaceEUR", "type": "ALL", "default": true, "raceType": "EUROPEAN"},
            {"name": "Face", "type": "ALL", "default": true, "items": {"custoM_FACE": {"id": "f1"}}}]})");
}

QStringList Names(const auto& presets) {
    QStringList names;
    for (const auto& preset : presets) {
        names << preset->Name;
    }
    return names;
}

TEST(Character, StartsWithOneDefaultPresetOfEachTypeForItsRace) {
    const Ref<Character> anna = Anna();
    EXPECT_THAT(Names(anna->GetDefaultClothes(RaceType::ASIAN)), ElementsAre("Asian", "Dress"));
    // No clothes preset is made for LATINO, so the ALL slot falls back to Plain, the default
    // without a race. ALL comes ahead of CLOTHES although Dress is listed first.
    EXPECT_THAT(Names(anna->GetDefaultClothes(RaceType::LATINO)), ElementsAre("Plain", "Dress"));
    EXPECT_THAT(Names(anna->GetDefaultClothes(RaceType::NONE)), ElementsAre("Plain", "Dress"));
    EXPECT_THAT(Names(anna->GetDefaultAppearances(RaceType::EUROPEAN)), ElementsAre("FaceEUR"));
    EXPECT_THAT(Names(anna->GetDefaultAppearances(RaceType::NONE)), ElementsAre("Face"));
    // Appearances have no such fallback: ASIAN gets an empty list even though Face is a default
    // without a race.
    EXPECT_THAT(Names(anna->GetDefaultAppearances(RaceType::ASIAN)), ElementsAre());
}

TEST(Character, FindsPresets) {
    const Ref<Character> anna = Anna();
    // Defaults move to the front, so Dress overtakes Spare.
    EXPECT_THAT(Names(anna->GetClothesByType(ClothesPresetType::CLOTHES)), ElementsAre("Dress", "Spare"));
    EXPECT_THAT(Names(anna->GetClothesByType(ClothesPresetType::ALL, true)), ElementsAre("Plain", "Asian"));
    EXPECT_THAT(Names(anna->GetAppearancesFull()), ElementsAre("Face"));
    EXPECT_EQ(anna->GetAccessoryType("Cap"), ClothesPresetType::HAT);
    EXPECT_THROW(anna->GetAccessoryType("Dress"), NullReferenceException);
    // With a type given, an unknown name still yields a preset marked Default, which the parsed
    // Cap is not. By name alone the result is null.
    EXPECT_TRUE(anna->FindClothes(ClothesPresetType::HAT, "Beret")->Default);
    EXPECT_FALSE(anna->FindClothes("Beret"));
}

TEST(Character, CopiesShareClothesItemsButNotAppearanceItems) {
    const Ref<Character> anna = Anna();
    const Ref<Character> copy = anna->Copy();
    // The copy owns its appearance items, so this shift stays out of anna. The shirt below is one
    // object reached from both characters, and the comparison therefore still finds them the same.
    copy->FindAppearance("Face")->FindItem(AppearanceItemType::CUSTOM_FACE)->PosX = 5;
    copy->FindClothes("Dress")->RequireItem(ClothesItemType::SHIRT)->PosX = 5;
    // Both lambdas look the presets up again on each call, so they see items removed and lists
    // cleared in between.
    const auto face = [&] { return AppearanceDiffPreset{anna->FindAppearance("Face"), copy->FindAppearance("Face")}; };
    const auto dress = [&] { return ClothesDiffPreset{anna->FindClothes("Dress"), copy->FindClothes("Dress")}; };
    EXPECT_EQ(face().GetDifferenceType(), DifferenceType::DIFFERENT);
    EXPECT_EQ(dress().GetDifferenceType(), DifferenceType::SAME);

    // Only the items are shared, not the table that holds them: removing the shirt from the copy
    // leaves it in anna's Dress.
    copy->FindClothes("Dress")->RemoveItem(ClothesItemType::SHIRT);
    EXPECT_EQ(dress().GetDifferenceType(), DifferenceType::DIFFERENT);
    copy->Clothes.clear();
    EXPECT_EQ(dress().GetDifferenceType(), DifferenceType::NO_CURRENT);
    EXPECT_THROW(copy->FindAppearance("Face")->RemoveItem(AppearanceItemType::HAIR), ArgumentException);

    // The two ways to duplicate differ: Copy drops Released and keeps the avatar position, while
    // Clone keeps Released and starts with a default position.
    EXPECT_TRUE(!copy->Released && copy->AvatarPosition == anna->AvatarPosition);
    EXPECT_TRUE(anna->Clone()->Released && anna->Clone()->AvatarPosition->IsDefault());
}

TEST(DifferentItemUtils, ComparesTheEntryExactlyAndEveryPlacementValue) {
    const CharactersTabItem worn{"s1", 1, 2, 3, 4};
    struct Case {
        CharactersTabItem Other;
        bool Different;
    };
    for (const auto& [other, different] : {
             // The first case is equal in everything; each later one changes a single value, so a
             // field left out of the comparison fails its own row. The id is compared with regard
             // to case.
             Case{{"s1", 1, 2, 3, 4}, false},
             Case{{"S1", 1, 2, 3, 4}, true},
             Case{{"s1", 0, 2, 3, 4}, true},
             Case{{"s1", 1, 3, 3, 4}, true},
             Case{{"s1", 1, 2, 0, 4}, true},
             Case{{"s1", 1, 2, 3, 5}, true},
         }) {
        EXPECT_EQ(DifferentItemUtils::IsDifferentItem(worn, other), different) << other.Id.toStdString();
    }
    EXPECT_FALSE(DifferentItemUtils::IsDifferentItem(CharactersTabItem{}, CharactersTabItem{}));
}

TEST(Character, KeepsItsWireForm) {
    const QString wire =
        R"({"id":1,"bookId":2,"name":"cat","updateTime":3,"characterType":"CUSTOM","appearances":[{"name":"A",)"
        R"("raceType":"ASIAN","type":"HEAD","default":true,"raceDependent":false,"items":{},"faceType":1}],)"
        R"("clothes":[{"name":"B","type":"CUSTOM_BODY","default":false,"items":{"custoM_BODY":{"id":"b","posX":1,)"
        R"("posY":2,"scaleX":3,"scaleY":4}},"bodyType":7,"raceDependent":false,"raceType":"NONE"}],"hero":false,)"
        R"("characterId":4,"version":5,"released":false,"raceDependent":false,"link":false,"hasLinks":false,)"
        R"("isCustom":true})";
    // The comparison is on text, so key order counts too, as does writing false values and empty
    // items while leaving out the avatar position that was not given.
    EXPECT_EQ(JsonRules::ToText(JsonRules::FromText<Character>(wire)), wire);
}

TEST(CharacterEnums, ReadSmileysRaceCodesAndCamelCase) {
    QStringList smileys;
    for (const EmotionType emotion : EnumValues<EmotionType>()) {
        smileys << EmotionTypeUtils::GetSmile(emotion) +
                       EmotionTypeUtils::GetNameBySmile(EmotionTypeUtils::GetSmile(emotion));
    }
    EXPECT_EQ(smileys.join(u' '), "=|neutral =>angry =/contempt =xdisgust =<fear =)happy =(sorrow =0surprise "
                                  "=8confuse =1custom1 =2custom2 =3custom3 =4custom4");
    EXPECT_EQ(EmotionTypeUtils::GetEmotion("=)"), "HAPPY");
    // Only a smiley is understood here, and a name falls back to NEUTRAL; ValueOf is the call that
    // takes names.
    EXPECT_EQ(EmotionTypeUtils::GetEmotion("Happy"), "NEUTRAL");
    EXPECT_EQ(EmotionTypeUtils::ValueOf("Happy"), EmotionType::HAPPY);
    EXPECT_EQ(EmotionTypeUtils::ClearSmile("=) Hi"), "Hi");
    // A smiley with no text after it is kept, so the result does not become empty.
    EXPECT_EQ(EmotionTypeUtils::ClearSmile("=)"), "=)");

    EXPECT_EQ(RaceTypeExtensions::GetTypeByPresetName("FaceAFR"), RaceType::AFRICAN);
    // The race code counts only as the ending of a longer name: FaceAFR gives AFRICAN, a bare EUR
    // gives NONE.
    EXPECT_EQ(RaceTypeExtensions::GetTypeByPresetName("EUR"), RaceType::NONE);
    EXPECT_THROW(RaceTypeUtils::Parse("asian"), ArgumentException);
    EXPECT_EQ(ClothesItemTypeUtil::Parse("customBody"), ClothesItemType::CUSTOM_BODY);
    EXPECT_THROW(ClothesItemTypeUtil::Parse("tatto"), ArgumentException);
    // Only the first letter stays upper case and the underscore is kept, which fixes the names
    // that generated presets receive.
    EXPECT_EQ(ClothesPresetTypeExtensions::GetDefaultName(ClothesPresetType::CUSTOM_BODY), "DefaultCustom_body");
}

TEST(StoryState, LeavesOutWhatWasNeverSetButKeepsEmptyTexts) {
    StoryState state;
    state.Music = "";
    // Writing, reading and writing again shows a loss in either direction. An empty text must not
    // turn into an absent one.
    const JsonValue json = JsonRules::ToValue(JsonRules::FromValue<StoryState>(JsonRules::ToValue(state)));
    EXPECT_EQ(json.at("music"), "");
    EXPECT_EQ(JsonRules::Dump(json.at("overlay")), R"({"parameters":{}})");
    EXPECT_FALSE(json.contains("ambient") || json.contains("zoomBackground") ||
                 json.contains("propertiesOnStartEpisode"));
}

TEST(Inventory, WearsOneItemOfACategoryAndRemembersWhatWasBought) {
    constexpr auto HAT = InventoryItemType::HAT;
    Inventory inventory;
    const auto describe = [&inventory] {
        QStringList items;
        for (const Ref<InventoryItem>& item : inventory.GetItemsByCategory("hero", HAT)) {
            items << item->Key + (item->Used ? " worn" : "") + (item->Purchased ? " bought" : "");
        }
        return items;
    };
    // The cap is put on before it has been added; adding it afterwards must neither list it twice
    // nor take it off.
    inventory.UpdateItem("hero", HAT, "Cap", true);
    inventory.AddItem("hero", New<InventoryItem>("Cap", "hats", 0, false, HAT));
    inventory.AddItem("hero", New<InventoryItem>("Crown", "hats", 9, false, HAT));
    EXPECT_THAT(describe(), ElementsAre("Cap worn", "Crown"));
    // Wearing the crown takes off the cap, as one category has one worn item, and both are then
    // marked bought.
    inventory.UpdateItem("hero", HAT, "Crown", true);
    EXPECT_THAT(describe(), ElementsAre("Cap bought", "Crown worn bought"));
    // Hood takes the place of the worn Crown, which leaves the list, and does not inherit its
    // bought mark.
    inventory.ReplaceItem("hero", HAT, "Hood");
    EXPECT_THAT(describe(), ElementsAre("Cap bought", "Hood worn"));

    inventory.Locked = true;
    // The question itself leaves a trace: anna is named nowhere else in this test, yet the
    // wardrobe name checked next is hers, so the two lines must keep this order.
    EXPECT_FALSE(inventory.HasItem("anna", "Cap", HAT));
    EXPECT_EQ(inventory.GetEnableWardrobeName(), "anna");
}

} // namespace
} // namespace Taleon
