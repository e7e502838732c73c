#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/characters/CharacterEditorTest.h"
#include "editor/characters/png/ExportPngDialog.h"
#include "editor/characters/png/ExportPngService.h"
#include "editor/characters/ui/appearances/AppearanceEditorDialog.h"
#include "platform/scene/Controls.h"

#include <QFile>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace Taleon::Editor {
namespace {

class ExportPng : public CharacterEditorTest {
protected:
    void SetUp() override {
        StartAs(UserRole::ADMIN);
        ASSERT_TRUE(_folder.isValid());
        _previous = QDir::currentPath();
        QDir::setCurrent(_folder.path());
    }
    void TearDown() override {
        if (qEnvironmentVariableIsSet("TALEON_KEEP_PICTURES")) {
            _folder.setAutoRemove(false);
        }
        QDir::setCurrent(_previous);
        CharacterEditorTest::TearDown();
    }

    Ref<ExportPngService> PrepareHero(int size, int fieldOfView = 1, int offset = 400) {
        OpenEditor<AppearanceEditorDialog>("hero");
        WaitFor("the emotions", [] { return FindAll("pfEmotionButton").size() == 13; });
        Settle();
        const auto service = Get<ExportPngService>();
        service->Prepare(Find("CharacterContainer"), "Hero", false, fieldOfView, size, offset, _folder.path());
        return service;
    }

    /// The pictures of the service's folder, or of the export folder of the hero's book.
    QStringList Files() const {
        return QDir(PictureFolder()).entryList({"*.png"}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    QString PictureFolder() const {
        const Ref<ExportPngService> service = Get<ExportPngService>();
        return service->Folder().startsWith(_folder.path())
                   ? service->Folder()
                   : QDir(ExportFiles::BookFolder(Record->BookId)).filePath(ExportPngService::FOLDER);
    }

    /// The opaque pixels' bounding box.
    static QRect Opaque(const QImage& image) {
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
    EXPECT_DOUBLE_EQ(ExportPngService::Scale(0, 1340), ExportPngService::Scale(1, 1340));
    EXPECT_LT(ExportPngService::Scale(60, 1340), 0.75);
}

TEST_F(ExportPng, EveryEmotionIsAFileOfItsOwnWithClearCornersAndAnOpaqueFace) {
    const auto service = PrepareHero(2048);
    Await(service->ExportEmotion());
    const QStringList files = Files();
    ASSERT_EQ(files.size(), 13) << files.join(", ").toStdString();
    for (const QString& emotion : {"NEUTRAL", "ANGRY", "SURPRISE", "CUSTOM4"}) {
        EXPECT_EQ(files.filter("Hero" + emotion + "_").size(), 1) << emotion.toStdString();
    }
    const QImage image(QDir(PictureFolder()).filePath(files.filter("HeroHAPPY_").value(0)));
    ASSERT_EQ(image.size(), QSize(2048, 2048));
    EXPECT_TRUE(image.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(2047, 0), QPoint(0, 2047), QPoint(2047, 2047)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
    }
    EXPECT_FALSE(Opaque(image).isEmpty()) << "the face is drawn";
    // Only the face was shown, and everything is shown again afterwards.
    EXPECT_TRUE(service->Character()->FindDescendant("body")->IsActiveSelf());
}

TEST_F(ExportPng, TheDefaultsShowWhatTheCameraSeesAndAPictureAsTallAsTheFigureShowsItWhole) {
    // The camera puts the view's middle `offset` above the picture's, at its own size shrunk by its depth: at the
    // defaults the figure's feet are 1290 pixels down and its head above the picture, as the camera has it.
    const auto service = PrepareHero(ExportPngDialog::DEFAULT_SIZE_INPUT, ExportPngDialog::DEFAULT_FIELD_VIEW,
                                     ExportPngDialog::DEFAULT_OFFSET_Y);
    const double scale = ExportPngService::Scale(1, 1340);
    const double height = service->Character()->Height();
    const QRect defaults = Opaque(service->Draw());
    EXPECT_EQ(defaults.top(), 0);
    EXPECT_NEAR(defaults.bottom(), 670 + (height / 2 - 400) * scale, 2);
    // A picture as tall as the figure, without offset, holds it from the hair to the legs' end.
    service->Prepare(Find("CharacterContainer"), "Hero", false, 1, int(height), 0, _folder.path());
    const QRect whole = Opaque(service->Draw());
    EXPECT_GT(whole.top(), 0);
    EXPECT_LT(whole.bottom(), int(height) - 1);
}

TEST_F(ExportPng, TheOffsetRaisesTheCharacterAndTheWholeViewIsDrawn) {
    const auto service = PrepareHero(2048, 1, 0);
    const QRect centred = Opaque(service->Draw());
    service->Prepare(Find("CharacterContainer"), "Hero", false, 1, 2048, 100, _folder.path());
    const QRect raised = Opaque(service->Draw());
    ASSERT_FALSE(centred.isEmpty());
    EXPECT_NEAR(centred.top() - raised.top(), 100 * ExportPngService::Scale(1, 2048), 1.5);
    EXPECT_GT(centred.left(), 0) << "the whole view, with room around it";
    EXPECT_LT(centred.right(), 2047);

    service->ExportCharacter(ViewEmotionType::NEUTRAL);
    service->ExportAppearance();
    service->ExportHair();
    service->ExportClothes();
    const QStringList files = Files();
    EXPECT_EQ(files.filter(QRegularExpression("^Hero_")).size(), 1) << files.join(", ").toStdString();
    EXPECT_EQ(files.filter("Heroappearance_").size(), 1);
    EXPECT_EQ(files.filter("Heroclothes_").size(), 1);
    EXPECT_TRUE(files.filter("Herohat").isEmpty()) << "no hat, no hat pictures";

    // A preset name never leads the file out of the folder.
    service->Prepare(Find("CharacterContainer"), "../Hero", false, 1, 64, 0, _folder.path());
    service->ExportAppearance();
    EXPECT_EQ(Files().filter(QRegularExpression("^\\.\\._Heroappearance_")).size(), 1);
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
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#exportFailed")));
    EXPECT_FALSE(HasDialog<AlertWithoutButton>());
    EXPECT_TRUE(HasDialog<ExportPngDialog>());
    EXPECT_TRUE(Find("ExportButton")->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Get<ExportPngService>()->Character()) << "the scene is cleared";
    Tap("OkButton");
    WaitUntilClosed<Alert>();

    ASSERT_TRUE(QFile::remove(folder));
    Tap("ExportButton");
    WaitForDialog<ExportedAlert>();
    EXPECT_TRUE(Shows(Translate("#exportCompleted")));
    EXPECT_TRUE(Shows(folder)) << "the whole path of the folder";
    WaitUntilClosed<ExportPngDialog>();
    const QStringList files = Files();
    EXPECT_EQ(files.filter("appearance_").size(), 1) << files.join(", ").toStdString();
    EXPECT_EQ(files.filter("hairFront_").size(), 1);
    EXPECT_TRUE(files.filter("NEUTRAL").isEmpty()) << "emotions were not chosen";
    const QImage picture(QDir(folder).filePath(files.value(0)));
    EXPECT_EQ(picture.size(), QSize(ExportPngDialog::DEFAULT_SIZE_INPUT, ExportPngDialog::DEFAULT_SIZE_INPUT));
}

// Nothing is said to be written that is not: Export waits for a group to be chosen, and groups that the character
// lacks write no picture and say so, with no folder made.
TEST_F(ExportPng, ExportIsOffUntilAGroupIsChosenAndGroupsTheCharacterLacksAreSaidToWriteNothing) {
    const Ref<SceneObject> container = SceneObject::Create("Container");
    SceneObject::Create("Bare", container);
    constexpr int BOOK = 1;
    Dialogs()->ShowModal<ExportPngDialog>(container, QString("Bare"), false, BOOK, ExportPngDialog::SetUp());
    WaitForDialog<ExportPngDialog>();
    const Ref<Button> exportButton = Find("ExportButton")->GetComponent<Button>();
    EXPECT_FALSE(exportButton->IsInteractable());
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
    EXPECT_FALSE(QDir(ExportFiles::BookFolder(BOOK)).exists(ExportPngService::FOLDER));
    container->DestroyImmediate();
}

} // namespace
} // namespace Taleon::Editor
