#include "editor/script/service/ContentPreviewService.h"

#include "editor/support/EditorTest.h"

#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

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
    for (std::size_t i = 1; i < backgrounds.Items().size(); ++i) {
        EXPECT_LE(rank(backgrounds.Items()[i - 1].AssetType), rank(backgrounds.Items()[i].AssetType));
    }
    EXPECT_EQ(backgrounds.Items().back().AssetType, AssetType::VIDBACK);
    EXPECT_TRUE(service->GetAssets(AssetType(99)).Items().empty());
    EXPECT_THROW(service->RequireAsset("noSuchAsset"), ArgumentException);
}

TEST_F(ContentPreviews, BuildAPreviewOnlyWhenAskedAndAFreshOneEachTime) {
    const auto service = Get<ContentPreviewService>();
    const ContentPreview items = service->GetAssets(AssetType::ITEM);
    ASSERT_FALSE(items.Items().empty());
    const ContentViewModel& item = items.Items().front();
    EXPECT_TRUE(item.Visible("", {}));
    EXPECT_TRUE(item.Visible(" " + item.Id.toUpper().left(2) + " ", {}));
    EXPECT_FALSE(item.Visible("zzzz", {}));
    const Ref<SceneObject> first = Await(Task<Ref<SceneObject>>(item.ContentLoader()));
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
    tile->SetParent(Get<ScreenStructureManager>()->ScreenUiContainer());
    tile->SetLocalScale({2, 2});
    Step(SETTLE_SECONDS);
    Shot("BackgroundTile");
    EXPECT_TRUE(Shows(first.Id));
    EXPECT_TRUE(tile->FindDescendant("Image")->GetComponent<Image>()->GetSprite());
    EXPECT_FALSE(tile->FindDescendant("PlayAnim")->IsActiveSelf());
}

} // namespace
} // namespace Taleon::Editor
