/*
 * Pins down how the angle, rounding, box, list and texture helpers behave at or just past their
 * limits. The tests share no state, and their inputs are picked so that a neighbouring rule would
 * give another result.
 */
#include "core/util/MathUtils.h"

#include "core/util/CollectionExtensions.h"
#include "core/util/TextureUtils.h"

namespace Taleon {
namespace {

using namespace MathUtils;

TEST(MathUtils, WrapsAnglesKeepingBothEnds) {
    for (const auto& [angle, wrapped] :
         std::map<float, float>{{360, 360}, {720, 360}, {-90, 270}, {-360, 0}, {725, 5}}) {
        // 720 ends at 360 but -360 at 0, so neither end is folded into the other.
        EXPECT_EQ(AngleToInterval0To360(angle), wrapped) << angle;
    }
    EXPECT_EQ(AngleToInterval180To180(190), -170);

    using namespace QuaternionExtension;
    const QQuaternion left = FromAngleY(AngleToRadians(170));
    // The short way from 170 to -170 crosses 180 and is +20, not -340.
    EXPECT_NEAR(GetSignedAngleXZ(left, FromAngleY(AngleToRadians(-170))), 20, 0.01);
    EXPECT_NEAR(RadiansToDegree(ToAngleY(left)), 170, 0.01);
    // A quaternion and its negative describe the same rotation.
    EXPECT_TRUE(IsQuaternionEquals(left, -left));
}

TEST(MathUtils, ClampsRoundsAndCompares) {
    EXPECT_EQ(ClampWithStep(0.9995F, 1, 5, 1), 0.9995F);
    // 6 comes back as 4, one step down, and not as the bound 5. Below, a step of 10 would carry 0
    // past 5, and it stays 0.
    EXPECT_EQ(ClampWithStep(6, 1, 5, 2), 4);
    EXPECT_EQ(ClampWithStep(0, 1, 5, 10), 0);
    // Halves go to the even multiple: 7.5 / 5 = 1.5 becomes 2, and 12.5 / 5 = 2.5 becomes 2 as
    // well.
    EXPECT_EQ(Vector2Extension::RoundByBasis({7.5, 12.5}, 5), Vector2(10, 10));
    EXPECT_TRUE(Vector2Extension::FuzzyEquals({0, 0}, {0.03, 0}));
    EXPECT_FALSE(Vector2Extension::FuzzyEquals({0, 0}, {0.04, 0}));
    EXPECT_EQ(CalcParabola(QVector3D(0, 0, 0), QVector3D(2, 0, 0), 3, 0.5), QVector3D(1, 3, 0));

    const Bounds box{{0, 0, 0}, {1, 1, 1}};
    // The second vector is the half size, so boxes 2 apart merely touch, which does not count.
    EXPECT_FALSE(box.IntersectsHard({{2, 0, 0}, {1, 1, 1}}));
    EXPECT_TRUE(box.IntersectsHard({{1.9F, 0, 0}, {1, 1, 1}}));
}

TEST(ListExtensions, SplitsAndTakes) {
    std::vector items{1, 2, 3, 4, 5};
    EXPECT_EQ(ListExtensions::SplitList(items, 2), (std::vector<std::vector<int>>{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(ListExtensions::Pop(items), 5);
    EXPECT_EQ(ListExtensions::Shift(items), 1);
    EXPECT_THAT(ListExtensions::Shuffle(items), testing::UnorderedElementsAre(2, 3, 4));
    items.clear();
    EXPECT_THROW(ListExtensions::Pop(items), ArgumentOutOfRangeException);
}

TEST(TextureUtils, CropsToWholeBlocksFromTheBottomLeft) {
    QImage picture(100, 100, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    EXPECT_TRUE(TextureUtils::CropTexture(picture).isNull());

    picture.setPixelColor(95, 1, Qt::red);
    picture.setPixelColor(99, 0, Qt::blue);
    const QImage cropped = TextureUtils::CropTexture(picture);
    // The coloured pixels span 5 by 2, rounded up to blocks of 4. They stay at the bottom left, so
    // source row 1 becomes row 3 and the padding lies above and to the right.
    ASSERT_EQ(cropped.size(), QSize(8, 4));
    EXPECT_EQ(cropped.pixelColor(0, 3), Qt::red);
    EXPECT_EQ(cropped.pixelColor(4, 2), Qt::blue);
    EXPECT_EQ(cropped.pixelColor(7, 0).alpha(), 0);
}

} // namespace
} // namespace Taleon
