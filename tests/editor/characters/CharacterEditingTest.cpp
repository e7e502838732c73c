/*
 * Checks the rules behind preset editing without a screen: names for new presets, copies that can
 * be edited freely, the comparison of a released character with the current one, and copy and
 * paste of a preset. The tests start from the same small character, parsed anew each time, so a
 * change in one cannot reach another.
 */
#include "editor/characters/service/CharacterEditing.h"
#include "editor/characters/ui/common/CopyPreset.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

using namespace CharacterEditing;

Ref<Character> Sample() {
    // The numbers leave a gap on purpose: Casual_1 and Casual_3 are taken and Casual_2 is free.
    // Casual_3 also has another type than the other two clothes.
    return JsonRules::FromText<Ref<Character>>(R"({"name": "elias", "characterType": "MALE",
        "avatarPosition": {"posX": 3},
        "clothes": [
            {"name": "Casual", "type": "ALL", "default": true, "items": {"shirt": {"id": "mShirt", "posX": 4}}},
            {"name": "Casual_1", "type": "ALL"}, {"name": "Casual_3", "type": "HAT"}],
        "appearances": [{"name": "Face", "type": "ALL", "default": true, "items": {"hair": {"id": "mHair147"}}}]})");
}

TEST(CharacterEditing, ProposesTheFirstFreeNumberAndCutsOnlyARaceCode) {
    const Ref<Character> elias = Sample();
    EXPECT_EQ(GenerateName("Casual", GetPresetNames(*elias)), "Casual_2");
    // The race code stays in a proposed name, and a number is added although the plain "CasualEUR"
    // is not in the list.
    EXPECT_EQ(GenerateName("CasualEUR", {"CasualEUR_1"}), "CasualEUR_2");
    // The second argument leaves one name out. Appearances come before clothes.
    EXPECT_EQ(GetPresetNames(*elias, QString("Casual_1")), (QStringList{"Face", "Casual", "Casual_3"}));
    // The code is cut only in capitals and only if something is left of the name, so "EUR" alone
    // stays whole.
    const std::pair<QString, QString> names[] = {{"CasualEUR", "Casual"},
                                                 {"CasualASN", "Casual"},
                                                 {"EUR", "EUR"},
                                                 {"Casualeur", "Casualeur"},
                                                 {"Casual", "Casual"}};
    for (const auto& [name, cut] : names) {
        EXPECT_EQ(GetNameWithoutPostfix(name), cut) << name.toStdString();
    }
}

TEST(CharacterEditing, AWorkingCopySharesNothingThatAnEditorChanges) {
    const Ref<Character> elias = Sample();
    const Ref<Character> copy = WorkingCopy(*elias);
    // The edits reach into nested objects, where a shallow copy would still share its items with
    // the original.
    copy->FindClothes("Casual")->RequireItem(ClothesItemType::SHIRT)->PosX = 200;
    copy->FindAppearance("Face")->FindItem(AppearanceItemType::HAIR)->ScaleX = 9;
    copy->AvatarPosition->PosX = 40;
    EXPECT_EQ(elias->FindClothes("Casual")->RequireItem(ClothesItemType::SHIRT)->PosX, 4);
    EXPECT_EQ(elias->FindAppearance("Face")->FindItem(AppearanceItemType::HAIR)->ScaleX, 0);
    EXPECT_EQ(elias->AvatarPosition->PosX, 3);

    const Ref<ClothesPreset> duplicate = CopyOf(*elias->FindClothes("Casual"));
    duplicate->RequireItem(ClothesItemType::SHIRT)->PosY = 7;
    EXPECT_EQ(elias->FindClothes("Casual")->RequireItem(ClothesItemType::SHIRT)->PosY, 0);
}

TEST(CharacterEditing, ChangesAreCurrentPresetsWithoutAnEqualReleasedOne) {
    const Ref<Character> released = Sample();
    const Ref<Character> current = WorkingCopy(*released);
    EXPECT_FALSE(HasClothesChanges(*released, *current));
    // Removes Casual_1 from the current side only.
    current->Clothes.erase(current->Clothes.begin() + 1);
    EXPECT_FALSE(HasClothesChanges(*released, *current)) << "a preset that only the release has is no change";
    current->FindClothes("Casual")->RequireItem(ClothesItemType::SHIRT)->PosX = 5;
    EXPECT_TRUE(HasClothesChanges(*released, *current));
    EXPECT_FALSE(HasAppearanceChanges(*released, *current));
    // Renaming is enough to count as a change, because no released appearance is called Groomed.
    current->FindAppearance("Face")->Name = "Groomed";
    EXPECT_TRUE(HasAppearanceChanges(*released, *current));

    // Casual_3 is of type HAT and drops out, which leaves two pairs: Casual, whose shirt moved
    // from 4 to 5, and Casual_1, which was erased from the current side.
    const auto entries = PairPresets(released->GetClothesByType(ClothesPresetType::ALL),
                                     current->GetClothesByType(ClothesPresetType::ALL));
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(entries[0].GetDifferenceType(), DifferenceType::DIFFERENT);
    EXPECT_EQ(entries[1].GetDifferenceType(), DifferenceType::NO_CURRENT);
}

TEST(CopyPreset, PastesOnlyOntoTheSameTypeOfPresetAndCharacter) {
    const Ref<Character> elias = Sample();
    const Ref<AppearancePreset> face = elias->FindAppearance("Face");
    CopyPreset::SaveCopy(*face, CharacterType::MALE);
    // Changed after copying, to show that the stored copy is a snapshot: the paste below must
    // still have mHair147.
    face->FindItem(AppearanceItemType::HAIR)->Id = "changed";

    auto target = New<AppearancePreset>();
    target->Name = "Other";
    target->Type = AppearancePresetType::ALL;
    const Ref<AppearancePreset> pasted = CopyPreset::GetCopy(target, CharacterType::MALE);
    ASSERT_TRUE(pasted);
    // A paste brings the items but keeps the name of the preset it lands on.
    EXPECT_EQ(pasted->Name, "Other");
    EXPECT_EQ(pasted->FindItem(AppearanceItemType::HAIR)->Id, "mHair147");
    EXPECT_FALSE(CopyPreset::GetCopy(target, CharacterType::FEMALE));
    // With the character type right again, the preset's type alone is now enough to refuse the
    // paste.
    target->Type = AppearancePresetType::HAIR;
    EXPECT_FALSE(CopyPreset::GetCopy(target, CharacterType::MALE));
    EXPECT_FALSE(CopyPreset::GetCopy(nullptr, CharacterType::MALE));
}

} // namespace
} // namespace Taleon::Editor
