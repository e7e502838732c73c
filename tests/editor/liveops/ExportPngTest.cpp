/*
 * Checks the export of a character's pictures as PNG files, from the scale arithmetic up to the
 * button in the editor. The service tests prepare a scene with a field of view, a size and an
 * offset, then draw into memory or write files, and judge the result by the opaque pixels.
 * `Prepare` has to come before drawing or exporting, and calling it again replaces the earlier
 * settings. The dialog tests go through the real buttons and look at what is on the disk, also
 * after a failed step or when there was nothing to write. Each test works in a temporary folder of
 * its own.
 */
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/characters/CharacterEditorTest.h"
#include "editor/characters/png/ExportPngDialog.h"
#include "editor/characters/png/ExportPngService.h"
#include "editor/characters/ui/appearances/AppearanceEditorDialog.h"
#include "platform/scene/Controls.h"
#include "platform/scene/OffscreenRender.h"

#include <QFile>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace Taleon::Editor {
namespace {

class ExportPng : public CharacterEditorTest {
protected:
    // The working folder moves into the temporary one, so that paths relative to it stay inside.
    // The old one is kept to be put back, and an invalid temporary folder stops the setup before
    // anything moves.
    void SetUp() override {
        StartAs(UserRole::ADMIN);
        ASSERT_TRUE(_folder.isValid());
        _previous = QDir::currentPath();
        QDir::setCurrent(_folder.path());
    }
    void TearDown() override {
        // With this variable set, the pictures stay on the disk to be looked at after the run.
        if (qEnvironmentVariableIsSet("TALEON_KEEP_PICTURES")) {
            _folder.setAutoRemove(false);
        }
        // The working folder is left before `_folder` is destroyed and deletes itself, as some
        // systems refuse to delete a folder in use.
        QDir::setCurrent(_previous);
        CharacterEditorTest::TearDown();
    }

    // Mind the order: this helper takes the size first, while `Prepare` takes the field of view,
    // then the size, then the offset.
    Ref<ExportPngService> PrepareHero(int size, int fieldOfView = 1, int offset = 400) {
        OpenEditor<AppearanceEditorDialog>("hero");
        // The emotions are loaded after the editor opens, and the export writes one picture for
        // each, so all 13 must be there before the scene is prepared.
        WaitFor("the emotions", [] { return FindAll("pfEmotionButton").size() == 13; });
        Settle();
        const auto service = Get<ExportPngService>();
        service->Prepare(Find("CharacterContainer"), "Hero", false, fieldOfView, size, offset, _folder.path());
        return service;
    }

    /// The pictures of the service's folder, or of the export folder of the hero's book.
    QStringList Files() const {
        // Hidden files are asked for because a picture's name can begin with a dot: a preset
        // called "../Hero" gives one that starts with ".._Hero".
        return QDir(PictureFolder()).entryList({"*.png"}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString PictureFolder() const {
        const Ref<ExportPngService> service = Get<ExportPngService>();
        // A test that called `Prepare` itself has the service's folder inside the temporary one.
        // After an export through the dialog the pictures are in the book's folder instead, which
        // needs `Record`, so an editor must have been opened.
        return service->Folder().startsWith(_folder.path())
                   ? service->Folder()
                   : QDir(ExportFiles::BookFolder(Record->BookId)).filePath(ExportPngService::FOLDER);
    }

    /// The opaque pixels' bounding box.
    static QRect Opaque(const QImage& image) {
        // Starts as a null rectangle, which a union ignores, so a picture without one fully opaque
        // pixel gives an empty box. Half-transparent edges do not count. The box's edges are
        // inclusive: `bottom()` is the last row with an opaque pixel, at most the height less 1.
        QRect box;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 255) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
        return box;
    }

    QTemporaryDir _folder;
    QString _previous;
};

TEST_F(ExportPng, TheCameraShrinksTheCharacterByItsDepth) {
    EXPECT_NEAR(ExportPngService::Scale(1, 1340), 0.9948, 0.0001);
    // A field of view of 0 counts as 1, so an empty setting still gives a usable scale.
    EXPECT_DOUBLE_EQ(ExportPngService::Scale(0, 1340), ExportPngService::Scale(1, 1340));
    EXPECT_LT(ExportPngService::Scale(60, 1340), 0.75);
}

TEST_F(ExportPng, EveryEmotionIsAFileOfItsOwnWithClearCornersAndAnOpaqueFace) {
    const auto service = PrepareHero(2048);
    Await(service->ExportEmotion());
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 13) << files.join(", ").toStdString();
    for (const QString& emotion : {"NEUTRAL", "ANGRY", "SURPRISE", "CUSTOM4"}) {
        // The underscore after the emotion ends the name, so a longer name that merely begins the
        // same is not counted.
        EXPECT_EQ(files.filter("Hero" + emotion + "_").size(), 1) << emotion.toStdString();
    }
    const QImage image(QDir(PictureFolder()).filePath(files.filter("HeroHAPPY_").value(0)));
    ASSERT_EQ(image.size(), QSize(2048, 2048));
    EXPECT_TRUE(image.hasAlphaChannel());
    // The last pixel of a side of 2048 is 2047. A corner that is not clear would mean that a
    // background was drawn along.
    for (const QPoint corner : {QPoint(0, 0), QPoint(2047, 0), QPoint(0, 2047), QPoint(2047, 2047)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
    }
    EXPECT_FALSE(Opaque(image).isEmpty()) << "the face is drawn";
    // Only the face was shown, and everything is shown again afterwards.
    EXPECT_TRUE(service->Character()->FindDescendant("body")->IsActiveSelf());
}

TEST_F(ExportPng, TheCameraScaleHoldsWhereTheCharacterFitsAndShrinksWhereItWouldNot) {
    // The figure's rectangle around its middle, y down, as the hero's view has it.
    const QRectF figure(-512, -1024, 1024, 2048);
    // The pixels from the picture's middle to its margin: half of 1340 is 670, less the margin. A
    // figure raised by 400 has its head 1024 + 400 = 1424 units from the middle, so it fits at
    // room / 1424.
    const double room = 1340 / 2.0 - 1340 * ExportPngService::MARGIN;
    struct Case {
        int size;
        int offset;
        QRectF bounds;
        double expected;
    };
    // The expected scale is the smaller of the camera's 0.9 and the room divided by the distance
    // of the farthest edge from the middle, so a figure is shrunk to fit but never enlarged. In
    // the wide case the left edge at 900 decides, not the right one at 100.
    const Case cases[] = {
        {8192, 0, figure, 0.9},                               // room enough: the camera's own scale
        {1340, 0, figure, room / 1024},                       // head and feet at the margins
        {1340, 400, figure, room / (1024 + 400)},             // raised: the head sets it
        {1340, -400, figure, room / (1024 + 400)},            // lowered: the feet do
        {1340, 0, QRectF(-900, -100, 1000, 200), room / 900}, // wider than tall: the far side sets it
        {1340, 0, QRectF(), 0.9},                             // nothing drawn: nothing to fit
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(ExportPngService::FitScale(0.9, test.size, test.offset, test.bounds), test.expected, 1e-9)
            << test.size << " " << test.offset;
    }
}

TEST_F(ExportPng, AtTheDialogsValuesAndWithoutOffsetTheWholeCharacterIsInThePictureAndTheOffsetRaisesIt) {
    const int size = ExportPngDialog::DEFAULT_SIZE_INPUT;
    const auto service = PrepareHero(size, ExportPngDialog::DEFAULT_FIELD_VIEW, ExportPngDialog::DEFAULT_OFFSET_Y);
    const QRect defaults = Opaque(service->Draw());
    // The same scene is prepared again without offset and with the smallest field of view, to have
    // a picture to compare the dialog's values with.
    service->Prepare(Find("CharacterContainer"), "Hero", false, 1, size, 0, _folder.path());
    const QRect centred = Opaque(service->Draw());
    // The view's own height in its units; times the draw scale it is the height in pixels.
    const double height = service->Character()->Height();
    // Without offset the figure's rectangle reaches from margin to margin.
    EXPECT_NEAR(service->DrawScale() * height, size * (1 - 2 * ExportPngService::MARGIN), 1);
    for (const QRect& box : {defaults, centred}) {
        ASSERT_FALSE(box.isEmpty());
        // Strictly inside: a figure cut off by the picture's border would have opaque pixels in
        // the first or last row or column.
        EXPECT_GT(box.top(), 0) << "the head is inside";
        EXPECT_LT(box.bottom(), size - 1) << "the feet are inside";
        EXPECT_GT(box.left(), 0);
        EXPECT_LT(box.right(), size - 1);
    }
    // y grows downwards, so the raised character has the smaller value; the offset must show by
    // more than 100 pixels.
    EXPECT_LT(defaults.center().y(), centred.center().y() - 100) << "the offset raises the character";
}

TEST_F(ExportPng, TheOffsetRaisesTheCharacterInItsOwnScaleAndEveryStepWritesItsPictures) {
    // Where the figure's head lies below the top of its rectangle, in its own units: the same at every offset when
    // the rectangle's middle is `offset` units, at the picture's scale, above the picture's.
    const auto headBelowTop = [this](int offset) {
        // Each call prepares the scene anew, so the service keeps the offset asked for last.
        const auto service = Get<ExportPngService>();
        service->Prepare(Find("CharacterContainer"), "Hero", false, 1, 2048, offset, _folder.path());
        const double scale = service->DrawScale();
        // 1024 is the middle of the 2048 picture. The rectangle's middle lies offset * scale above
        // it and its top half a scaled height higher. Dividing the distance to the head by the
        // scale gives the figure's own units, so results at different scales can be compared.
        const double top = 1024 - offset * scale - service->Character()->Height() / 2 * scale;
        return (Opaque(service->Draw()).top() - top) / scale;
    };
    const auto service = PrepareHero(2048, 1, 0);
    const double centred = headBelowTop(0);
    // The 3 units of play allow for the head's top being found in whole pixels.
    EXPECT_NEAR(headBelowTop(300), centred, 3);
    EXPECT_NEAR(headBelowTop(-300), centred, 3);
    // Drawn with the last offset, -300, so the room at the sides is checked on a character that is
    // off the middle.
    const QRect box = Opaque(service->Draw());
    EXPECT_GT(box.left(), 0) << "the whole view, with room around it";
    EXPECT_LT(box.right(), 2047);

    service->ExportCharacter(ViewEmotionType::NEUTRAL);
    service->ExportAppearance();
    service->ExportHair();
    service->ExportClothes();
    const QStringList files = Files();
    // The whole character's file has nothing between the name and the underscore, while each part
    // puts its own name there, as in Heroappearance_.
    EXPECT_EQ(files.filter(QRegularExpression("^Hero_")).size(), 1) << files.join(", ").toStdString();
    EXPECT_EQ(files.filter("Heroappearance_").size(), 1);
    EXPECT_EQ(files.filter("Heroclothes_").size(), 1);
    EXPECT_TRUE(files.filter("Herohat").isEmpty()) << "no hat, no hat pictures";

    // A preset name never leads the file out of the folder.
    service->Prepare(Find("CharacterContainer"), "../Hero", false, 1, 64, 0, _folder.path());
    service->ExportAppearance();
    // The slash has become an underscore, so "../Hero" is part of a file name and no longer a step
    // up.
    EXPECT_EQ(Files().filter(QRegularExpression("^\\.\\._Heroappearance_")).size(), 1);
    // The pictures go into a folder below the temporary one; a name that led a step up would have
    // left its file here.
    EXPECT_TRUE(QDir(_folder.path()).entryList({"*.png"}, QDir::Files).isEmpty());
}

TEST_F(ExportPng, ThePngButtonExportsTheChosenGroupsIntoTheBooksFolderAndAFailedStepLeavesTheDialogReady) {
    OpenEditor<AppearanceEditorDialog>("hero");
    const QString folder = QDir(ExportFiles::BookFolder(Record->BookId)).filePath(ExportPngService::FOLDER);
    Tap("PngButton");
    const Ref<ExportPngDialog> dialog = WaitForDialog<ExportPngDialog>();
    Step(0.1f);
    EXPECT_TRUE(Find("CloseButton")->IsActiveSelf());
    Tap("AppearanceToggle");
    Tap("HairToggle");
    // In the way of the folder: the first picture cannot be written.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Tap("ExportButton");
    WaitForDialog<PathAlert>();
    EXPECT_TRUE(Shows(Translate("#exportFailed")));
    EXPECT_TRUE(Shows(QDir::toNativeSeparators(folder))) << VisibleTexts().join(" | ").toStdString();
    // A failed export must not leave the user stuck: no alert without a button stays, Export can
    // be pressed again, and the service has let go of its character.
    EXPECT_FALSE(HasDialog<AlertWithoutButton>());
    EXPECT_TRUE(HasDialog<ExportPngDialog>());
    EXPECT_TRUE(Find("ExportButton")->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Get<ExportPngService>()->Character()) << "the scene is cleared";
    Tap("OkButton");
    WaitUntilClosed<PathAlert>();

    // With the obstacle gone, the same dialog exports with the groups still chosen, so the failure
    // has not cost the user the choice.
    ASSERT_TRUE(QFile::remove(folder));
    Tap("ExportButton");
    WaitForDialog<ExportedAlert>();
    EXPECT_TRUE(Shows(Translate("#exportCompleted")));
    EXPECT_TRUE(Shows(folder)) << "the whole path of the folder";
    WaitUntilClosed<ExportPngDialog>();
    const QStringList files = Files();
    EXPECT_EQ(files.filter("appearance_").size(), 1) << files.join(", ").toStdString();
    EXPECT_EQ(files.filter("hairFront_").size(), 1);
    // Neither the appearance nor the hair group writes emotions, so a picture named after one
    // would mean that more was exported than asked for.
    EXPECT_TRUE(files.filter("NEUTRAL").isEmpty()) << "emotions were not chosen";
    const QImage picture(QDir(folder).filePath(files.value(0)));
    EXPECT_EQ(picture.size(), QSize(ExportPngDialog::DEFAULT_SIZE_INPUT, ExportPngDialog::DEFAULT_SIZE_INPUT));
}

// Nothing is said to be written that is not: Export waits for a group to be chosen, and groups that the character
// lacks write no picture and say so, with no folder made.
TEST_F(ExportPng, ExportIsOffUntilAGroupIsChosenAndGroupsTheCharacterLacksAreSaidToWriteNothing) {
    // A bare object stands in for a character: it has none of the parts that the groups look for,
    // and no editor is needed, since the dialog takes the container directly.
    const Ref<SceneObject> container = SceneObject::Create("Container");
    SceneObject::Create("Bare", container);
    constexpr int BOOK = 1;
    Dialogs()->ShowModal<ExportPngDialog>(container, QString("Bare"), false, BOOK, ExportPngDialog::SetUp());
    WaitForDialog<ExportPngDialog>();
    const Ref<Button> exportButton = Find("ExportButton")->GetComponent<Button>();
    EXPECT_FALSE(exportButton->IsInteractable());
    // On, off and on again: the button has to follow the number of groups chosen, here 1, 0 and 1,
    // and not merely switch on at the first tap.
    Tap("HairToggle");
    EXPECT_TRUE(exportButton->IsInteractable());
    Tap("HairToggle");
    EXPECT_FALSE(exportButton->IsInteractable());
    Tap("HairToggle");
    Tap("ExportButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#exportNothingWritten")));
    EXPECT_FALSE(HasDialog<ExportedAlert>());
    EXPECT_TRUE(HasDialog<ExportPngDialog>());
    // The folder is made only when there is a picture to put in it.
    EXPECT_FALSE(QDir(ExportFiles::BookFolder(BOOK)).exists(ExportPngService::FOLDER));
    // The test created this container itself, outside the dialog, so it also destroys it, and its
    // child with it.
    container->DestroyImmediate();
}

} // namespace
} // namespace Taleon::Editor
