/*
 * Checks that a picture is painted at the resolution its place on screen calls for, and that
 * keeping this up to date costs little. The fixture hangs an inner item below an outer one in the
 * real window; tests change scales, parents or visibility, call Paint, and compare PaintedScale
 * with the value from before. Other tests follow the life of shared drawings and of their pixels
 * through weak references and counters. Expected scales are multiples of a measured start, so they
 * hold whatever the window's own pixel ratio is.
 */
#include "platform/quick/PictureItem.h"
#include "platform/quick/Drawings.h"
#include "platform/quick/NodeItem.h"
#include "platform/quick/Stage.h"
#include "support/SceneTest.h"
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopeGuard>

namespace Taleon {

namespace {

constexpr auto SQUARE =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

/// Pictures in the real window, two items deep, painted by grabbing the window.
class PictureResolution : public SceneTest {
protected:
    void SetUp() override {
        _outer = std::make_unique<QQuickItem>(Stage::Get().Window().contentItem());
        // Owned by _outer, so the raw pointer lasts as long as the outer item unless a test
        // deletes it.
        _inner = new QQuickItem(_outer.get());
        Paint();
    }

    PictureItem* AddPicture(QQuickItem* parent = nullptr) {
        // The item given here becomes both the visual parent and the QObject owner. A later
        // setParentItem changes only the first, which decides who deletes the picture.
        auto* picture = new PictureItem(parent ? parent : _inner);
        picture->SetSource(SQUARE);
        picture->setSize({8, 8});
        return picture;
    }

    static void Paint() {
        // The refresh comes first so that the grab, which renders the scene at once, already uses
        // the new resolutions.
        PictureItem::RefreshResolutions();
        Stage::Get().Window().grabWindow();
    }

    /// The pictures that one refresh looked at, and the transforms that it worked out.
    static std::pair<int, int> CostOfOneRefresh() {
        // The counters run on across refreshes, so only their difference tells what this one cost.
        const int checked = PictureItem::ScalesChecked();
        const int computed = PictureItem::TransformsComputed();
        Paint();
        return {PictureItem::ScalesChecked() - checked, PictureItem::TransformsComputed() - computed};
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
    // The scales multiply along the chain: 2 from the outer item times 4 from the inner.
    EXPECT_EQ(picture->PaintedScale(), 8 * start) << "the nearer ancestor's scale";
    picture->setScale(0.5);
    Paint();
    EXPECT_EQ(picture->PaintedScale(), 4 * start) << "its own scale";

    picture->setParentItem(_outer.get());
    Paint();
    // Leaving the inner item drops its factor 4: 2 from the outer item times the picture's own 0.5
    // is 1.
    EXPECT_EQ(picture->PaintedScale(), start) << "another parent";
    _outer->setScale(1);
    Paint();
    EXPECT_EQ(picture->PaintedScale(), start / 2);

    _outer->setVisible(false);
    _outer->setScale(4);
    Paint();
    _outer->setVisible(true);
    Paint();
    // The outer scale of 4, set while nothing was shown, times the picture's 0.5.
    EXPECT_EQ(picture->PaintedScale(), 2 * start) << "a scale changed while hidden";
}

TEST_F(PictureResolution, PicturesShareADrawingAndALargeOneGoesOnceNoneShowsIt) {
    // The large drawing covers 3000 x 2000 = 6,000,000, three times this limit, while a square
    // covers 64.
    Drawings::Keep(2'000'000); // As the editor keeps them.
    // The limit is shared by the whole process, so the guard restores it even when an assertion
    // leaves the test early.
    const auto keptAsBefore = qScopeGuard([] { Drawings::Keep(Drawings::KEPT_AREA); });
    const QString large = R"(<svg xmlns="http://www.w3.org/2000/svg" width="3000" height="2000"><rect width="3000" )"
                          R"(height="2000"/></svg>)";
    PictureItem* first = AddPicture();
    PictureItem* second = AddPicture();
    first->SetSource(large);
    second->SetSource(large);
    ASSERT_TRUE(first->GetSprite());
    EXPECT_EQ(first->GetSprite().Get(), second->GetSprite().Get()) << "one drawing, whatever its size";
    Paint();

    // A weak reference watches the drawing without keeping it alive, so it turns false as soon as
    // the last holder lets go.
    const WeakRef<Sprite> drawn = first->GetSprite();
    first->SetSource(SQUARE);
    EXPECT_TRUE(drawn) << "still shown by the other picture";
    second->SetSource(SQUARE);
    EXPECT_FALSE(drawn) << "a drawing larger than the cache is let go with its pixels";

    const WeakRef<Sprite> square = first->GetSprite();
    delete first;
    delete second;
    EXPECT_TRUE(square) << "a small drawing stays for the next picture that asks for it";
    // The same address shows that the kept drawing was handed out again, not drawn anew.
    EXPECT_EQ(AddPicture()->GetSprite().Get(), square.Lock().Get());
}

TEST_F(PictureResolution, ALargePictureLetGoIsFreedOnAPoolThreadOnceTheSceneGraphHasLetGoOfItToo) {
    QImage pixels(512, 512, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::red);
    auto* large = new PictureItem(_inner);
    large->SetSprite(Sprite::FromImage(pixels));
    large->setSize({512, 512});
    // Drops the test's own share of the pixels; otherwise they would outlive the picture and the
    // count could not rise.
    pixels = {};
    PictureItem* small = AddPicture();
    Paint();
    const int before = PixelsReleasedAside();
    delete small;
    delete large;
    Step();
    EXPECT_EQ(PixelsReleasedAside(), before) << "the scene graph still holds the large picture's pixels";
    // Painting lets the scene graph drop the deleted item's node, and with it the last hold on the
    // pixels.
    Paint();
    Step();
    EXPECT_EQ(PixelsReleasedAside(), before + 1) << "the large picture alone, once";
    Step();
    EXPECT_EQ(PixelsReleasedAside(), before + 1);
}

// A node's own transform, which code sets, and the transforms that a template lists, read after it has been built.
TEST_F(PictureResolution, APictureTakesTheScaleOfTransforms) {
    auto* node = new NodeItem(_inner);
    node->setSize({100, 100});
    PictureItem* picture = AddPicture(node);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Taleon.Scene
        Item {
            transform: Scale { objectName: "zoom" }
            PictureItem { objectName: "listed"; width: 8; height: 8 }
        })",
                      {});
    std::unique_ptr<QObject> made(component.create());
    ASSERT_TRUE(made) << component.errorString().toStdString();
    auto* templated = qobject_cast<QQuickItem*>(made.get());
    // This sets only the visual parent; made still owns the item and, being declared after the
    // engine, is destroyed before it.
    templated->setParentItem(_inner);
    auto* listed = templated->findChild<PictureItem*>("listed");
    listed->SetSource(SQUARE);
    Paint();
    const float start = picture->PaintedScale();
    ASSERT_EQ(listed->PaintedScale(), start);

    node->SetLocalScale({2, 2});
    // Only xScale changes and yScale stays 1, so the factor of 4 expected below comes from the
    // larger of the two axes.
    templated->findChild<QObject*>("zoom")->setProperty("xScale", 4);
    Paint();
    EXPECT_EQ(picture->PaintedScale(), 2 * start) << "a node's scale";
    EXPECT_EQ(listed->PaintedScale(), 4 * start) << "a listed scale";
}

// However deep they stand, pictures whose scale did not change cost nothing a frame, and those below a changed scale
// share the transforms of their ancestors: one each.
TEST_F(PictureResolution, AFrameLooksOnlyAtThePicturesWhoseScaleMayHaveChanged) {
    auto* node = new NodeItem(_inner);
    node->setSize({100, 100});
    for (int i = 0; i < 20; ++i) {
        AddPicture(node);
    }
    Paint();
    EXPECT_EQ(CostOfOneRefresh(), std::pair(0, 0)) << "still";

    _outer->setY(40);
    node->SetAnchoredPosition({30, 50});
    EXPECT_EQ(CostOfOneRefresh(), std::pair(0, 0)) << "moved, as a scroll moves them";

    _outer->setScale(2);
    const auto [fewChecked, fewComputed] = CostOfOneRefresh();
    EXPECT_EQ(fewChecked, 20);
    for (int i = 0; i < 180; ++i) {
        AddPicture(node);
    }
    // Takes in the new pictures first, so that the next count holds only the work caused by the
    // change of scale.
    Paint();
    _outer->setScale(1);
    const auto [manyChecked, manyComputed] = CostOfOneRefresh();
    EXPECT_EQ(manyChecked, 200);
    // The transforms of the shared ancestors are in both counts and cancel out, which leaves one
    // for each of the 180 added pictures. If each picture worked out its ancestors anew, the
    // difference would be a multiple of that.
    EXPECT_EQ(manyComputed - fewComputed, 180);
    EXPECT_EQ(CostOfOneRefresh(), std::pair(0, 0)) << "still again";
}

// Items above pictures may go before them, and pictures may go while a refresh is due.
TEST_F(PictureResolution, PicturesAndTheirAncestorsComeAndGoInAnyOrder) {
    std::vector<PictureItem*> pictures;
    for (int i = 0; i < 10; ++i) {
        pictures.push_back(AddPicture());
    }
    Paint();
    const float start = pictures[0]->PaintedScale();
    auto* middle = new QQuickItem(_outer.get());
    for (PictureItem* picture : pictures) {
        // The pictures now stand below middle but still belong to _inner, which is why they
        // survive when middle is deleted.
        picture->setParentItem(middle);
    }
    _outer->setScale(2);
    for (int i = 5; i < 10; ++i) {
        // The change of scale just above has made a refresh due, so these five go while they may
        // still be waiting for it.
        delete pictures[i];
    }
    pictures.resize(5);
    delete middle;
    Paint();

    for (PictureItem* picture : pictures) {
        // A deleted item leaves its visual children without a parent; they are not shown until
        // they get a new one.
        ASSERT_EQ(picture->parentItem(), nullptr);
        picture->setParentItem(_inner);
    }
    _outer->setScale(4);
    Paint();
    for (PictureItem* picture : pictures) {
        EXPECT_EQ(picture->PaintedScale(), 4 * start);
    }
    // Deletes the five remaining pictures too, as their owner, so the refresh that follows must
    // find none to look at.
    delete _inner;
    _outer->setScale(1);
    EXPECT_EQ(CostOfOneRefresh().first, 0);
}

} // namespace
} // namespace Taleon
