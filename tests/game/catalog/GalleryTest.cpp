/*
 * Opens the gallery tab of the home screen and checks its cells, the pictures and videos they
 * open, and what is left when bundles cannot be downloaded. SetUp answers two requests: one lists
 * the cutscenes that exist, the other those that the reader has opened. The gallery joins the two,
 * so a cutscene that only the first one names gets a cell without a picture.
 */
#include "game/books/service/BookService.h"
#include "game/catalog/CatalogTest.h"
#include "game/common/WaitDialog.h"
#include "game/player/cutscene/CutsceneDialog.h"
#include "platform/media/VideoPlayer.h"
#include "resources/templates/UniBackSettings.h"

namespace Taleon {

namespace {

class Gallery : public CatalogTest {
protected:
    static Json Group(int bookId, int chapter, const std::string& name, const std::string& cutscene) {
        return {{"bookId", bookId}, {"chapterIndex", chapter}, {"cutscenes", {{name, Json::array({cutscene})}}}};
    }

    void SetUp() override {
        CatalogTest::SetUp();
        // The chapters are listed out of order, with the other book's in between, so that the
        // cells can come out as 1, 2, 3, 4 only by sorting.
        Server().Answer(
            "scripts/getAvailableCutscenes",
            {{"cutsceneInfos",
              {Group(1, 3, "storm", "vStorm"), Group(2, 1, "sky", "bAurora"), Group(1, 1, "cliff", "bCliffNight"),
               Group(1, 4, "dawn", "bCliffDawn"), Group(1, 2, "lamp", "bLampRoom^flame")}}});
        // "dawn" is left out, which makes chapter 4 the cell that stays closed.
        Server().Answer("cutscene/getByPlayerAndBook", {{"cutscenes",
                                                         {{"storm", Json::array({"vStorm"})},
                                                          {"lamp", Json::array({"bLampRoom^flame"})},
                                                          {"cliff", Json::array({"bCliffNight"})}}}});
    }

    // Gives null while the container is empty, so it serves both to wait for a picture and to show
    // that there is none.
    static Ref<SceneObject> PictureIn(const Ref<SceneObject>& object) {
        const Ref<SceneObject> container = object->FindDescendant("Container");
        return container->ChildCount() > 0 ? container->GetChild(0) : nullptr;
    }
};

TEST_F(Gallery, ShowsStillAnimatedAndVideoCutscenesInChapterOrder) {
    GoHome();
    OpenTab("GalleryToggle", "pfProfileCutScene");
    EXPECT_EQ(VisibleTexts(Find("TabsContainer")), (QStringList{Get<BookService>()->GetBook(LIGHTHOUSE)->Title,
                                                                Get<BookService>()->GetBook(AURORA)->Title}));
    const auto cells = FindAll("pfProfileCutScene");
    ASSERT_EQ(cells.size(), 4);
    QStringList chapters;
    for (const int chapter : {1, 2, 3, 4}) {
        chapters += Translate("#chapter", {{"chapter", QString::number(chapter)}});
    }
    EXPECT_EQ(VisibleTexts(Find("CutsceneContainer")), chapters);
    WaitFor("the pictures", [&] { return PictureIn(cells[0]) && PictureIn(cells[1]) && PictureIn(cells[2]); });
    // The part after "^" in "bLampRoom^flame" names a hidden element of the picture that has to be
    // switched on.
    EXPECT_TRUE(PictureIn(cells[1])->GetComponent<UniBackSettings>()->HiddenElements.Get("flame")->IsActiveSelf());
    // In its cell the video cutscene is a still picture; a player exists only in the dialog.
    EXPECT_FALSE(cells[2]->GetComponentInChildren<VideoPlayer>());
    EXPECT_FALSE(PictureIn(cells[3]));
    Shot("gallery");

    Tap(cells[3]);
    Step(0.5);
    EXPECT_FALSE(Dialogs()->HasAnyDialog());

    Tap(cells[1]);
    const Ref<SceneObject> dialog = WaitForDialog<CutsceneDialog>()->Owner();
    const Vector2 covered = PictureIn(dialog)->WorldRect().Size();
    // The picture must cover the whole dialog, and one unit is allowed for rounding.
    EXPECT_GE(covered.X + 1, dialog->WorldRect().Size().X);
    EXPECT_GE(covered.Y + 1, dialog->WorldRect().Size().Y);
    Shot("cutscene");
    Tap("pfCutSceneDialog/CloseButton");
    WaitUntilClosed<CutsceneDialog>();

    Tap(cells[2]);
    const auto player = WaitForDialog<CutsceneDialog>()->Owner()->GetComponentInChildren<VideoPlayer>();
    WaitFor("the first frame", [&] { return !player->Frame().isNull(); });
    WaitUntilClosed<WaitDialog>();
    EXPECT_TRUE(player->IsLooping());
    Shot("cutscene-video");
    Tap("pfCutSceneDialog/CloseButton");
    WaitUntilClosed<CutsceneDialog>();

    // The tabs follow the books, so the second one is Aurora, which has a single cutscene.
    Tap(FindAll("pfCustomTab")[1]);
    WaitFor("the other book", [] { return FindAll("pfProfileCutScene").size() == 1; });
    EXPECT_EQ(Server().Last("cutscene/getByPlayerAndBook").Param("bookId"), "2");
}

TEST_F(Gallery, StillBuildsItsCellsWhenTheDownloadFails) {
    GoHome();
    // Set after GoHome, so that the home screen's own bundles arrive whole and only the gallery's
    // are spoilt.
    Server().Garbage("assets/bundles/*");
    Allow("FillCutscenes error. Not loaded cutscenes: ");
    OpenTab("GalleryToggle", "pfProfileCutScene");
    EXPECT_TRUE(Log().contains("FillCutscenes error. Not loaded cutscenes: "));
    EXPECT_EQ(FindAll("pfProfileCutScene").size(), 4);
    // The opened ones stay without their pictures, and ask for none.
    Step(1);
    // A single problem in the log shows that the cells did not each try again.
    EXPECT_EQ(AllowedProblems().size(), 1);
}

} // namespace

} // namespace Taleon
