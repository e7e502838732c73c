/*
 * Checks searches through a tree of scene objects by name, path and pattern, and also the removal
 * of children, the layers of a character and the cropping of a sprite. The fixture grows a tree
 * below a root named "r" from slash-separated paths and turns found objects back into paths, so
 * expected results can be read as text. Searches go depth first, and the order of the results
 * follows from that.
 */
#include "core/scene/SceneObjectExtensions.h"
#include "core/scene/CharacterUtils.h"
#include "core/scene/SpriteUtils.h"
#include "support/SceneTest.h"

namespace Taleon {
namespace {

using namespace SceneObjectExtension;
using testing::ElementsAre;

class SceneLookUps : public SceneTest {
protected:
    /// Makes the objects of paths such as "a/b" below the root, each after its parent.
    void Grow(const QStringList& paths) {
        // The empty path stands for the root: "a" has no part before a slash, so its parent is
        // looked up under "". For "a/b/c" the name is "c" and the parent "a/b".
        QHash<QString, Ref<SceneObject>> made{{"", _root}};
        for (const QString& path : paths) {
            made[path] = SceneObject::Create(path.section(u'/', -1), made.value(path.section(u'/', 0, -2)));
        }
    }

    static QStringList Paths(const Objects& objects) {
        QStringList paths;
        std::ranges::transform(objects, std::back_inserter(paths), GetSceneObjectPath);
        return paths;
    }

    Ref<SceneObject> _root = SceneObject::Create("r");
};

TEST_F(SceneLookUps, SearchDepthFirstAmongActiveObjects) {
    Grow({"MyPanel", "MyPanel/deep", "MyPanel/deep/Text", "Panel", "Panel/Text", "Text"});

    // The nearer "r/Text" loses because the whole branch of the first child is searched before its
    // siblings.
    EXPECT_EQ(GetSceneObjectPath(GetChildRecursive(_root, "Text")), "r/MyPanel/deep/Text");
    // With these flags only the object named exactly "Panel" answers. The looser search on the
    // next line also accepts "MyPanel", which contains the name, and finds its "Text" one level
    // further down.
    EXPECT_EQ(GetSceneObjectPath(GetChildByPath(_root, "Panel/Text", false, true)), "r/Panel/Text");
    EXPECT_THAT(Paths(GetChildrenByPath(_root, "Panel/Text")), ElementsAre("r/MyPanel/deep/Text", "r/Panel/Text"));
    EXPECT_FALSE(GetChildByPath(_root, "none/Text"));
    // This search leaves out the object it starts from, whereas the next one includes it.
    EXPECT_FALSE(GetChildRecursive(_root, "r"));
    EXPECT_EQ(TransformExtensions::FindChildRecursive(_root, "r"), _root);

    // Only the parent is switched off, yet "deep" below it is hidden too, until the last argument
    // asks for inactive objects.
    _root->GetChild(0)->SetActive(false);
    EXPECT_THROW(RequireChildRecursive(_root, "deep"), NullReferenceException);
    EXPECT_TRUE(GetChildRecursive(_root, "deep", true));
}

// Plain names are compared as text and the rest as expressions: both must find what an expression finds.
TEST_F(SceneLookUps, PatternsMatchNamesAsExpressions) {
    Grow({"Row", "Row/Cell", "Rows", "Row.1", "RowX1", "a(b)"});
    // An unescaped dot stands for any character, so "^Row.1$" also finds "RowX1" and cannot be
    // compared as plain text, while the escaped one can. "^$" fits no name here and the empty
    // pattern fits them all, with the root itself left out.
    const std::pair<const char*, QStringList> cases[] = {
        {"^Row$", {"r/Row"}},
        {"Row", {"r/Row", "r/Rows", "r/Row.1", "r/RowX1"}},
        {"^Row.1$", {"r/Row.1", "r/RowX1"}},
        {"^Row\\.1$", {"r/Row.1"}},
        {"^Cell$", {"r/Row/Cell"}},
        {"^a\\(b\\)$", {"r/a(b)"}},
        {"^$", {}},
        {"", {"r/Row", "r/Row/Cell", "r/Rows", "r/Row.1", "r/RowX1", "r/a(b)"}},
    };
    for (const auto& [pattern, paths] : cases) {
        EXPECT_EQ(Paths(GetChildrenByPattern(_root, pattern, true)), paths) << pattern;
    }
    EXPECT_THROW(GetChildrenByPattern(_root, "^Row($", true), ArgumentException);
}

TEST_F(SceneLookUps, RemovedChildrenLeaveAtOnceAndDieAtTheFramesEnd) {
    Grow({"a", "b"});
    const Ref<SceneObject> child = _root->GetChild(0);
    RemoveChildren(_root);
    EXPECT_EQ(_root->ChildCount(), 0);
    // The handle still holds here, as the object is only detached; after the step it turns false
    // without being assigned.
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(child);
}

TEST_F(SceneLookUps, ASingleLayerOfACharacterCanBeShown) {
    Grow({"body", "clothes", "clothes/pants", "clothes/bracelet", "clothes/bracelet/gold"});
    CharacterUtils::ShowBody(_root);
    // Showing the bracelet hides the body shown just before, and it brings back the parent
    // "clothes" and the child "gold" along with it.
    CharacterUtils::ShowBracelet(_root);

    EXPECT_THAT(Paths(GetDescendants(_root)),
                ElementsAre("r/clothes", "r/clothes/bracelet", "r/clothes/bracelet/gold"));
    EXPECT_TRUE(CharacterUtils::HasClothesItem(_root, "bracelet"));
    EXPECT_FALSE(CharacterUtils::HasClothesItem(_root, "pants"));
}

TEST(SpriteUtils, CropsToWhatLiesInsideTheBorders) {
    const auto texture = New<Texture>(QImage(100, 50, QImage::Format_ARGB32));
    const auto sliced =
        New<Sprite>(texture, Rect{0, 0, 100, 50}, Vector2(), Borders{.Left = 1, .Bottom = 2, .Right = 3, .Top = 10});
    // The left and bottom borders move the origin to 1 and 2. The width is 100 - 1 - 3 = 96 and
    // the height 50 - 2 - 10 = 38.
    EXPECT_EQ(SpriteUtils::CreateBordered(sliced)->GetRect(), (Rect{1, 2, 96, 38}));
}

} // namespace
} // namespace Taleon
