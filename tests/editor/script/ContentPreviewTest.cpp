/*
 * Checks the previews that the editor offers for assets and for a character's presets. Each test
 * gets the service after the fixture has started the editor as an administrator, asks it for a
 * preview and compares the ids, order, tags or filtering of its items. Where the picture itself
 * matters, the test awaits an item's loader and inspects the scene object that it yields.
 */
#include "editor/script/service/ContentPreviewService.h"

#include "editor/support/EditorTest.h"
#include "engine/characters/model/Character.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

// Keeps the preview's order and any duplicates, so comparing two results also compares their
// order.
QStringList Ids(const ContentPreview& preview) {
    QStringList ids;
    for (const ContentViewModel& item : preview.Items()) {
        ids.append(item.Id);
    }
    return ids;
}

class ContentPreviews : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }
};

TEST_F(ContentPreviews, ListEveryBackgroundForEitherBackgroundKind) {
    const auto service = Get<ContentPreviewService>();
    const ContentPreview backgrounds = service->GetAssets(AssetType::BACKGROUND);
    EXPECT_EQ(Ids(service->GetAssets(AssetType::VIDBACK)), Ids(backgrounds));
    ASSERT_FALSE(backgrounds.Items().empty());
    // Static pictures first, then the animated kinds, then the videos.
    const auto rank = [](AssetType type) {
        return type == AssetType::BACKGROUND ? 0 : type == AssetType::VIDBACK ? 2 : 1;
    };
    // Compares neighbours, so a rank may repeat but not fall: 0, 0, 1, 2 passes, while 0, 2, 1
    // fails at its last pair.
    for (std::size_t i = 1; i < backgrounds.Items().size(); ++i) {
        EXPECT_LE(rank(backgrounds.Items()[i - 1].AssetType), rank(backgrounds.Items()[i].AssetType));
    }
    // Ranks that never fall would also fit a list without videos; this demands at least one, at
    // the end.
    EXPECT_EQ(backgrounds.Items().back().AssetType, AssetType::VIDBACK);
    // The cast value 99 yields an empty preview, whereas an unknown id throws.
    EXPECT_TRUE(service->GetAssets(AssetType(99)).Items().empty());
    EXPECT_THROW(service->RequireAsset("noSuchAsset"), ArgumentException);
}

TEST_F(ContentPreviews, KeepTheCatalogueOrderOfTags) {
    const auto service = Get<ContentPreviewService>();
    // List equality depends on order: tags sorted by name would read cliff, day, sea and fail
    // here.
    EXPECT_EQ(service->RequireAsset("bCliffDay").Tags, QStringList({"sea", "day", "cliff"}));
    EXPECT_EQ(service->RequireAsset("bCottage").Tags, QStringList({"night", "room"}));
}

TEST_F(ContentPreviews, BuildAPreviewOnlyWhenAskedAndAFreshOneEachTime) {
    const auto service = Get<ContentPreviewService>();
    const ContentPreview items = service->GetAssets(AssetType::ITEM);
    ASSERT_FALSE(items.Items().empty());
    const ContentViewModel& item = items.Items().front();
    EXPECT_TRUE(item.Visible("", {}));
    // An id such as iKey gives the search text " IK ", so the match has to ignore case and outer
    // blanks.
    EXPECT_TRUE(item.Visible(" " + item.Id.toUpper().left(2) + " ", {}));
    EXPECT_FALSE(item.Visible("zzzz", {}));
    const Ref<SceneObject> first = Await(Task<Ref<SceneObject>>(item.ContentLoader()));
    // Both objects stay referenced until the comparison, so the second cannot take over the first
    // one's address.
    const Ref<SceneObject> second = Await(Task<Ref<SceneObject>>(item.ContentLoader()));
    EXPECT_TRUE(first);
    EXPECT_NE(first, second);
}

TEST_F(ContentPreviews, ShowABackgroundTileWithItsPictureAndName) {
    const auto service = Get<ContentPreviewService>();
    const ContentPreview backgrounds = service->GetBackgrounds();
    ASSERT_FALSE(backgrounds.Items().empty());
    const ContentViewModel& first = backgrounds.Items().front();
    const Ref<SceneObject> tile = Await(Task<Ref<SceneObject>>(first.ContentLoader()));
    // The tile has to hang in the screen's container and settle before the shot and the checks
    // look at it.
    tile->SetParent(Get<ScreenStructureManager>()->ScreenUiContainer());
    tile->SetLocalScale({2, 2});
    Step(SETTLE_SECONDS);
    Shot("BackgroundTile");
    EXPECT_TRUE(Shows(first.Id));
    EXPECT_TRUE(tile->FindDescendant("Image")->GetComponent<Image>()->GetSprite());
    EXPECT_FALSE(tile->FindDescendant("PlayAnim")->IsActiveSelf());
}

TEST_F(ContentPreviews, ListACharactersPresetsNewestFirstWithoutTags) {
    const auto character = New<Character>();
    for (const char* name : {"curls", "bob"}) {
        character->Appearances.push_back(
            New<AppearancePreset>(AppearancePreset{{.Name = name, .Type = AppearancePresetType::HAIR}}));
    }
    // Shares the Appearances list with the hair presets, so only its type keeps face out of
    // GetHairs.
    character->Appearances.push_back(
        New<AppearancePreset>(AppearancePreset{{.Name = "face", .Type = AppearancePresetType::HEAD}}));
    character->Clothes.push_back(
        New<ClothesPreset>(ClothesPreset{{.Name = "coat", .Type = ClothesPresetType::CLOTHES}}));
    character->Clothes.push_back(New<ClothesPreset>(ClothesPreset{{.Name = "hat", .Type = ClothesPresetType::HAT}}));

    const auto service = Get<ContentPreviewService>();
    const ContentPreview hairs = service->GetHairs(character);
    // curls was appended before bob, so newest first is the reverse of the stored order.
    EXPECT_EQ(Ids(hairs), QStringList({"bob", "curls"}));
    EXPECT_TRUE(hairs.GetTags().isEmpty());
    EXPECT_TRUE(hairs.Items().front().Tags.isEmpty());
    EXPECT_TRUE(hairs.Items().front().Date.isNull());
    EXPECT_EQ(Ids(service->GetHeads(character)), QStringList({"face"}));
    EXPECT_EQ(Ids(service->GetClothes(character, ClothesPresetType::CLOTHES)), QStringList({"coat"}));
    EXPECT_EQ(Ids(service->GetAccessories(character, ClothesPresetType::HAT)), QStringList({"hat"}));
    // A custom model without its catalogue entry has no appearances to offer.
    character->CharacterType = CharacterType::CUSTOM;
    character->CustomPrefabId = "noSuchModel";
    EXPECT_TRUE(service->GetCustomAppearances(character).Items().empty());
}

} // namespace
} // namespace Taleon::Editor
