#include "platform/quick/PictureItem.h"
#include "platform/quick/Stage.h"
#include "support/SceneTest.h"

namespace Taleon {

namespace {

constexpr auto SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

/// Pictures in the real window, two items deep, painted by grabbing the window.
class PictureResolution : public SceneTest {
protected:
    void SetUp() override {
        _outer = std::make_unique<QQuickItem>(Stage::Get().Window().contentItem());
        _inner = new QQuickItem(_outer.get());
    }

    PictureItem* AddPicture() {
        auto* picture = new PictureItem(_inner);
        picture->SetSource(SQUARE);
        picture->setSize({8, 8});
        return picture;
    }

    static void Paint() {
        PictureItem::RefreshResolutions();
        Stage::Get().Window().grabWindow();
    }

    static int TransformsOfOneRefresh() {
        const int before = PictureItem::TransformsComputed();
        PictureItem::RefreshResolutions();
        return PictureItem::TransformsComputed() - before;
    }

    std::unique_ptr<QQuickItem> _outer;
    QQuickItem* _inner = nullptr;
};

TEST_F(PictureResolution, APictureTakesTheScaleOfItsAncestorsAndOfANewParent) {
    PictureItem* picture = AddPicture();
    Paint();
    const float start = picture->PaintedScale();
    ASSERT_GT(start, 0);

    _outer->setScale(2);
    Paint();
    EXPECT_EQ(picture->PaintedScale(), 2 * start) << "an ancestor's scale";
    _inner->setRotation(90);
    Paint();
    EXPECT_EQ(picture->PaintedScale(), 2 * start) << "a turn keeps the size";
    _inner->setScale(4);
    Paint();
    EXPECT_EQ(picture->PaintedScale(), 8 * start) << "the nearer ancestor's scale";

    picture->setParentItem(_outer.get());
    Paint();
    EXPECT_EQ(picture->PaintedScale(), 2 * start) << "another parent";
    _outer->setScale(1);
    Paint();
    EXPECT_EQ(picture->PaintedScale(), start);
}

// Pictures that share their ancestors cost one transform each a frame, however deep they stand.
TEST_F(PictureResolution, AFrameWorksOutEachItemsTransformOnce) {
    for (int i = 0; i < 20; ++i) {
        AddPicture();
    }
    Paint();
    const int few = TransformsOfOneRefresh();
    for (int i = 0; i < 180; ++i) {
        AddPicture();
    }
    Paint();
    EXPECT_EQ(TransformsOfOneRefresh() - few, 180);
}

} // namespace
} // namespace Taleon
