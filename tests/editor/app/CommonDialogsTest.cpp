#include "editor/admin/bookoffers/BookOfferDialogs.h"
#include "editor/admin/olditems/RemoveItemDialog.h"
#include "editor/admin/promo/CreatePromoDialog.h"
#include "editor/admin/ratings/BookRatingDialogs.h"
#include "editor/admin/usermanagement/RewardDialogs.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/DialogKeys.h"
#include "editor/base/dialogs/DiscardQuestion.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/dialogs/ReplaceQuestion.h"
#include "editor/base/ui/ProfileDialog.h"
#include "editor/books/chapters/ui/ChapterDialogs.h"
#include "editor/books/chapters/ui/VersionsDialog.h"
#include "editor/books/characters/CharacterDialogs.h"
#include "editor/books/ui/BookDescriptionPanel.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "editor/chapter/ui/common/CharactersDialog.h"
#include "editor/chapter/ui/statistic/StatisticDialog.h"
#include "editor/characters/png/ExportPngDialog.h"
#include "editor/characters/ui/common/PresetDialogs.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/ui/EditBookDialog.h"
#include "editor/liveops/news/GameNewsDialogs.h"
#include "editor/liveops/notifications/NotificationScreens.h"
#include "editor/liveops/wheel/FortuneWardrobeDialog.h"
#include "editor/panels/ui/bundles/BooksBundlesDialog.h"
#include "editor/support/EditorTest.h"
#include "editor/support/NoDesktopOpener.h"
#include "editor/translation/books/TranslatedBookDialogs.h"
#include "editor/translation/suggest/SuggestTextDialog.h"
#include "editor/translation/suggest/SuggestTranslationDialog.h"
#include "editor/translation/ui/GptTranslationDialogs.h"
#include "editor/translation/ui/XliffDialogs.h"
#include "engine/characters/model/Character.h"
#include "engine/parser/ScriptParser.h"
#include "platform/device/Application.h"
#include "platform/scene/Controls.h"
#include "ui/forms/Dropdown.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

namespace Taleon::Editor {
namespace {

/// A form's send that is done at once, seen as `answer`.
Task<> Recorded(QStringList* seen, QString answer) {
    *seen << answer;
    co_return;
}

class CommonDialogs : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::REVIEWER); }

    QStringList Seen;
};

TEST_F(CommonDialogs, AConfirmRunsOnlyTheChosenActionBeforeItCloses) {
    for (const char* button : {"YesButton", "NoButton"}) {
        Dialogs()->ShowModal<Confirm>("Title", "Question", Action<>([this] { Seen << "yes"; }),
                                      Action<>([this] { Seen << "no"; }));
        WaitForDialog<Confirm>();
        Tap(button);
        WaitUntilClosed<Confirm>();
    }
    Dialogs()->ShowModal<ConfirmScroll>("Title", "A long question", Action<>([this] { Seen << "yes"; }), Action<>());
    WaitForDialog<ConfirmScroll>();
    Tap("NoButton");
    WaitUntilClosed<ConfirmScroll>();
    EXPECT_EQ(Seen, (QStringList{"yes", "no"}));
}

TEST_F(CommonDialogs, TheScriptConflictReportsWhichVersionWasChosenOnce) {
    for (const char* button : {"YesButton", "NoButton"}) {
        Dialogs()->ShowModal<ScriptConflictDialog>(
            "Attention", "Two versions", "The server's", "Mine",
            Action<bool>([this](bool server) { Seen << (server ? "server" : "mine"); }));
        WaitForDialog<ScriptConflictDialog>();
        EXPECT_TRUE(Shows("The server's"));
        Tap(button);
        WaitUntilClosed<ScriptConflictDialog>();
    }
    EXPECT_EQ(Seen, (QStringList{"server", "mine"}));
}

TEST_F(CommonDialogs, AnAlertClosesOnEitherButtonAndALongAlertGoesAtOnce) {
    for (const char* button : {"OkButton", "CloseButton"}) {
        Dialogs()->ShowModal<Alert>("Saved", Action<>([this] { Seen << "closed"; }));
        WaitForDialog<Alert>();
        Tap(button);
        WaitUntilClosed<Alert>();
    }
    Dialogs()->ShowModal<Alert>("Without a callback", Action<>());
    WaitForDialog<Alert>();
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<Alert>();
    EXPECT_EQ(Seen, (QStringList{"closed", "closed"}));

    Get<UIService>()->Create(UiModel::Create<LongAlert>(QString("A long text")).Container(ContainerType::SAFE_AREA));
    WaitFor("pfLongAlert");
    Shot("LongAlert");
    Tap("OkButton");
    Step();
    EXPECT_FALSE(Find("pfLongAlert"));
}

TEST_F(CommonDialogs, AWaitingNoticeStaysUntilItsCallerClosesIt) {
    Dialogs()->ShowModal<AlertWithoutButton>("Please wait", Action<>([this] { Seen << "closed"; }));
    const Ref<AlertWithoutButton> notice = WaitForDialog<AlertWithoutButton>();
    PressKey(Qt::Key_Escape);
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(HasDialog<AlertWithoutButton>());
    notice->Close();
    WaitUntilClosed<AlertWithoutButton>();
    EXPECT_EQ(Seen, QStringList{"closed"});
}

// Escape goes through the topmost dialog's close button or way out, and only that dialog's: a dialog under an alert
// waits for the next press.
TEST_F(CommonDialogs, EscapeAnswersOnlyTheTopmostDialog) {
    Tap("LanguageButton");
    WaitForDialog<LanguageDialog>();
    Dialogs()->ShowModal<Alert>("On top", Action<>([this] { Seen << "alert"; }));
    WaitForDialog<Alert>();
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<Alert>();
    Step(SETTLE_SECONDS);
    EXPECT_TRUE(HasDialog<LanguageDialog>());
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<LanguageDialog>();
    EXPECT_EQ(Seen, QStringList{"alert"});
}

// A file that is not there is written without a question; one that is, only on Yes.
TEST_F(CommonDialogs, AFileIsReplacedOnlyOnYesAndANewOneIsWrittenWithoutAQuestion) {
    const QTemporaryDir folder;
    const QString fresh = folder.filePath("fresh.txt");
    WriteUnlessKept(*Dialogs(), *Get<IL10nService>(), {fresh}, Action<>([this] { Seen << "written"; }));
    EXPECT_EQ(Seen, QStringList{"written"});
    EXPECT_FALSE(HasDialog<ConfirmKeeping>());
    QFile there(folder.filePath("there.txt"));
    ASSERT_TRUE(there.open(QIODevice::WriteOnly));
    there.close();
    WriteUnlessKept(*Dialogs(), *Get<IL10nService>(), {fresh, there.fileName()},
                    Action<>([this] { Seen << "replaced"; }), Action<>([this] { Seen << "kept"; }));
    WaitForDialog<ConfirmKeeping>();
    EXPECT_TRUE(Shows(Translate("#replaceFilesTitle")));
    EXPECT_TRUE(Shows(Translate("#replaceFilesMessage") + "\n" + QDir::toNativeSeparators(there.fileName())))
        << "only the file that is there: " << VisibleTexts().join(" | ").toStdString();
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    EXPECT_EQ(Seen, (QStringList{"written", "kept"}));
}

// Where the desktop has no program for folders, the button says so and gives the path to copy; where it has one,
// the folder goes to it and nothing more is said.
TEST_F(CommonDialogs, OpenTheFolderThatCannotOpenSaysSoAndCopiesThePath) {
    const QTemporaryDir folder;
    const QString path = QDir::toNativeSeparators(folder.path());
    QStringList opened;
    bool opens = false;
    Application::DesktopOpener() = [&](const QString& url) {
        opened << url;
        return opens;
    };
    const auto restore = qScopeGuard([] { Application::DesktopOpener() = nullptr; });
    Dialogs()->ShowModal<ExportedAlert>("Written", QStringList{folder.filePath("a.txt")}, folder.path(), Action<>());
    WaitForDialog<ExportedAlert>();
    const auto copyButton = [] { return Dialogs()->TopOpenDialogObject()->FindDescendant("CopyPathButton"); };
    EXPECT_FALSE(copyButton()->IsActiveSelf());
    Tap("OpenFolderButton");
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(folder.path()).toString()});
    EXPECT_TRUE(Shows(Translate("#folderNotOpened") + "\n" + path)) << VisibleTexts().join(" | ").toStdString();
    Tap("CopyPathButton");
    EXPECT_EQ(Application::Clipboard(), path);
    EXPECT_TRUE(Shows(Translate("#folderPathCopied")));
    Tap("OkButton");
    WaitUntilClosed<ExportedAlert>();

    opens = true;
    Dialogs()->ShowModal<ExportedAlert>("Written", QStringList{folder.filePath("a.txt")}, folder.path(), Action<>());
    WaitForDialog<ExportedAlert>();
    Tap("OpenFolderButton");
    EXPECT_EQ(opened.size(), 2);
    EXPECT_FALSE(Shows(Translate("#folderNotOpened")));
    EXPECT_FALSE(copyButton()->IsActiveSelf());
}

// Whatever cannot be opened is said with its whole path, and "Copy the path" puts that path on the clipboard: a
// folder, a file, and a path where nothing is any more.
TEST_F(CommonDialogs, WhatCannotBeOpenedIsSaidWithItsPathToCopy) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("findings.log"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        QString Path;
        const char* Message;
        const char* Copied;
    };
    const Case cases[] = {
        {folder.path(), "#folderNotOpened", "#folderPathCopied"},
        {file.fileName(), "#fileNotOpened", "#filePathCopied"},
        {folder.filePath("gone.log"), "#pathNotThere", "#filePathCopied"},
    };
    NoDesktopOpener desktop;
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Message);
        const QString shown = QDir::toNativeSeparators(item.Path);
        EXPECT_FALSE(OpenOrSay(*Dialogs(), *Get<IL10nService>(), item.Path, Action<>([this] { Seen << "closed"; })));
        WaitForDialog<PathAlert>();
        EXPECT_TRUE(Shows(Translate(item.Message))) << VisibleTexts().join(" | ").toStdString();
        EXPECT_TRUE(Shows(shown));
        Tap("CopyPathButton");
        EXPECT_EQ(Application::Clipboard(), shown);
        EXPECT_TRUE(Shows(Translate(item.Copied))) << VisibleTexts().join(" | ").toStdString();
        Tap("OkButton");
        WaitUntilClosed<PathAlert>();
    }
    // The two that are there went to the desktop first; the one that is gone was never handed to it.
    EXPECT_EQ(desktop.Opened, (QStringList{QUrl::fromLocalFile(folder.path()).toString(),
                                           QUrl::fromLocalFile(file.fileName()).toString()}));
    EXPECT_EQ(Seen, (QStringList{"closed", "closed", "closed"}));

    // A relative path is the working folder's, and is shown whole.
    const QString relative = QDir::current().relativeFilePath(file.fileName());
    OpenOrSay(*Dialogs(), *Get<IL10nService>(), relative);
    WaitForDialog<PathAlert>();
    EXPECT_TRUE(Shows(QDir::toNativeSeparators(file.fileName()))) << VisibleTexts().join(" | ").toStdString();
}

/// Every kind of question and message the editor asks, by the keys an author presses: Return chooses the button that
/// holds the focus (the golden default when it opens), Escape the way out, Tab and Shift+Tab move the focus around.
class QuestionKeys : public CommonDialogs {
protected:
    struct Case {
        const char* kind;
        std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
        /// The control that holds the focus before the last key, and the answer that the keys give (null: none, the
        /// dialog closed unsent).
        const char* focused;
        const char* answer;
        /// Typed into the field that has the keys as the dialog opens.
        const char* typed = "";
    };

    /// Opens the question of `kind`; its answers are recorded by their names.
    void Open(const QString& kind) {
        const auto answer = [this](const char* name) { return Action<>([this, name] { Seen << name; }); };
        if (kind == "Confirm") {
            Dialogs()->ShowModal<Confirm>("Title", "Question", answer("yes"), answer("no"));
            WaitForDialog<Confirm>();
        } else if (kind == "ConfirmScroll") {
            Dialogs()->ShowModal<ConfirmScroll>("Title", "A long question", answer("yes"), answer("no"));
            WaitForDialog<ConfirmScroll>();
        } else if (kind == "ConfirmWithCancel") {
            Dialogs()->ShowModal<ConfirmWithCancel>("Attention", "Save before leaving?", answer("yes"), answer("no"),
                                                    answer("cancel"));
            WaitForDialog<ConfirmWithCancel>();
        } else if (kind == "ScriptConflictDialog") {
            Dialogs()->ShowModal<ScriptConflictDialog>(
                "Attention", "Two versions", "The server's", "Mine",
                Action<bool>([this](bool server) { Seen << (server ? "yes" : "no"); }));
            WaitForDialog<ScriptConflictDialog>();
        } else if (kind == "Alert") {
            Dialogs()->ShowModal<Alert>("Saved", answer("ok"));
            WaitForDialog<Alert>();
        } else if (kind == "ReplaceQuestion") {
            // A file that is there: the question before it is replaced.
            WriteUnlessKept(*Dialogs(), *Get<IL10nService>(), {QCoreApplication::applicationFilePath()}, answer("yes"),
                            answer("no"));
            WaitForDialog<ConfirmKeeping>();
        } else if (kind == "DiscardQuestion") {
            CloseUnlessKept(*Dialogs(), *Get<IL10nService>(), FormChange::TYPED, answer("yes"), answer("no"));
            WaitForDialog<ConfirmKeeping>();
        } else if (kind == "ConfirmScrollKeeping") {
            // Chapters that are there, before an import goes over them.
            Dialogs()->ShowModal<ConfirmScrollKeeping>("Attention", "Import over them?", answer("yes"), answer("no"));
            WaitForDialog<ConfirmScrollKeeping>();
        } else if (kind == "PathAlert") {
            Dialogs()->ShowModal<PathAlert>("Not opened", QString("/tmp/a.txt"), answer("ok"));
            WaitForDialog<PathAlert>();
        } else if (kind == "ExportedAlert") {
            Dialogs()->ShowModal<ExportedAlert>("Written", QStringList{"/tmp/a.txt"}, QString("/tmp"), answer("ok"));
            WaitForDialog<ExportedAlert>();
        } else if (kind == "SaveScriptDialog") {
            // A save is answered with what it would publish, and for which of two versions.
            Dialogs()->ShowModal<SaveScriptDialog>(
                Ref<ScriptRevision>(), ValidateResult{}, true,
                SaveScriptDialog::SaveCallback([this](const ScriptSaveInfo& info) {
                    Seen << (info.Publish ? "publish " + QString::number(info.EngineVersion) : QString("save"));
                }),
                answer("close"));
            WaitForDialog<SaveScriptDialog>()->VersionsDropdown()->AddOptions({{"2", "[2] - New"}, {"1", "[1] - Old"}});
        } else if (kind == "DescriptionDialog") {
            // The new chapter's form, its summary written: the title is typed.
            Dialogs()->ShowModal<DescriptionDialog>(
                QString("New chapter"), QString(), QString("A summary"),
                DescriptionDialog::SaveAction([this](QString, QString, int, int, PriceType price) {
                    return Recorded(&Seen, "save " + EnumName(price));
                }),
                1, 4);
            WaitForDialog<DescriptionDialog>();
        } else if (kind == "ChapterDescriptionDialog") {
            auto chapter = New<Chapter>();
            chapter->Id = 101;
            chapter->BookId = 1;
            chapter->Title = "The Storm";
            chapter->Summary = "Rain all night";
            Dialogs()->ShowModal<ChapterDescriptionDialog>(
                chapter, false,
                ChapterDescriptionDialog::SaveAction([this](QString, QString, PriceType price, int, int) {
                    return Recorded(&Seen, "save " + EnumName(price));
                }),
                Action<>(), Action<>());
            WaitForDialog<ChapterDescriptionDialog>();
        } else if (kind == "CreateCharacterDialog") {
            Dialogs()->ShowModal<CreateCharacterDialog>(New<Character>(), true,
                                                        CreateCharacterDialog::SaveHandler([this] {
                                                            Seen << "save";
                                                            return Task<bool>::FromResult(true);
                                                        }),
                                                        false, false, 1);
            WaitForDialog<CreateCharacterDialog>();
        } else if (kind == "CopyCharacterDialog") {
            auto character = New<Character>();
            character->Name = "sailor";
            character->BookName = "Sailor";
            character->BookId = 1;
            Dialogs()->ShowModal<CopyCharacterDialog>(
                character,
                CopyCharacterDialog::FullCopy([this](Ref<Character>, bool) { return Recorded(&Seen, "save"); }),
                CopyCharacterDialog::LinkCopy([this](Ref<Character>) { return Recorded(&Seen, "save"); }));
            WaitForDialog<CopyCharacterDialog>();
        } else if (kind == "EditBookDialog") {
            // Its summary written: the title is typed.
            auto book = New<Book>();
            book->Summary = "Letters from a lighthouse";
            Dialogs()->ShowModal<EditBookDialog>(
                QString("New book"), book, EditBookDialog::SaveCallback([this](Ref<Book>, std::optional<QList<int>>) {
                    return Recorded(&Seen, "save");
                }));
            WaitForDialog<EditBookDialog>();
        } else if (kind == "BooksBundlesDialog") {
            Dialogs()->ShowModal<BooksBundlesDialog>();
            WaitForDialog<BooksBundlesDialog>();
        } else if (kind == "XliffDialog") {
            const Ref<BlockInstruction> block = ScriptParser().Parse("Hello\n").Instruction;
            Dialogs()->ShowModal<XliffDialog>(block, QString("Hello\n"), answer("close"), 1, 1);
            WaitForDialog<XliffDialog>();
        } else if (kind == "ImportDialog") {
            ImportChapter chapter;
            chapter.Put = [this](const QString&, const ImportPlace&) { Seen << "save"; };
            Dialogs()->ShowModal<ImportDialog>(chapter, answer("close"));
            WaitForDialog<ImportDialog>();
        } else if (kind == "CreatePromoDialog") {
            Dialogs()->ShowModal<CreatePromoDialog>(
                Action<QList<PromoCode>>([this](QList<PromoCode>) { Seen << "save"; }), std::nullopt,
                Action<PromoCode>());
            WaitForDialog<CreatePromoDialog>();
        } else if (kind == "CreateBookOfferDialog") {
            Dialogs()->ShowModal<CreateBookOfferDialog>(answer("save"));
            WaitForDialog<CreateBookOfferDialog>();
        } else if (kind == "CreateNewsDialog") {
            // An item being changed: its fields open with its own texts.
            GameNewsModel news;
            news.Id = 7;
            news.Title = "Spring sale";
            news.Text = "Half price";
            Dialogs()->ShowModal<CreateNewsDialog>(news, answer("save"));
            WaitForDialog<CreateNewsDialog>();
        } else if (kind == "CreateNotificationDialog") {
            Dialogs()->ShowModal<CreateNotificationDialog>(
                CreateNotificationDialog::Callback([this](MassNotification) { return Recorded(&Seen, "save"); }));
            WaitForDialog<CreateNotificationDialog>();
        } else if (kind == "ClothesPresetDialog") {
            auto preset = New<ClothesPreset>();
            preset->Name = "Coat";
            Dialogs()->ShowModal<ClothesPresetDialog>(
                preset, false, QStringList{},
                Action<Ref<ClothesPreset>>([this](Ref<ClothesPreset>) { Seen << "save"; }), true, CharacterType::MALE);
            WaitForDialog<ClothesPresetDialog>();
        } else if (kind == "EditTranslatedBookDialog") {
            Dialogs()->ShowModal<EditTranslatedBookDialog>(
                New<Book>(), EditTranslatedBookDialog::SaveCallback(
                                 [this](Ref<Book>, Ref<Book>, QString, QList<int>,
                                        EditTranslatedBookDialog::ResultCallback) { Seen << "save"; }));
            WaitForDialog<EditTranslatedBookDialog>();
        } else if (kind == "EditTranslatedChaptersDialog") {
            Dialogs()->ShowModal<EditTranslatedChaptersDialog>(
                New<Book>(), New<Book>(), Action<Ref<Chapter>>([this](Ref<Chapter>) { Seen << "save"; }));
            WaitForDialog<EditTranslatedChaptersDialog>();
        } else if (kind == "OpenTranslationDialog") {
            Dialogs()->ShowModal<OpenTranslationDialog>(
                OpenTranslationDialog::StartCallback([this](const TranslationEpisodeStartInfo&) { Seen << "save"; }));
            WaitForDialog<OpenTranslationDialog>();
        } else if (kind == "GptTranslationDialog") {
            Dialogs()->ShowModal<GptTranslationDialog>();
            WaitForDialog<GptTranslationDialog>();
        } else if (kind == "ExportPngDialog") {
            // Its numbers open with their defaults.
            Dialogs()->ShowModal<ExportPngDialog>(Ref<SceneObject>(), QString("Coat"), false, 1,
                                                  ExportPngDialog::SetUp());
            WaitForDialog<ExportPngDialog>();
        } else if (kind == "EditBookRatingDialog") {
            BookRatingResponse rating;
            rating.BookId = 1;
            rating.BookName = "The Lighthouse";
            rating.PreviousRating = 4.5F;
            rating.PreviousViews = 120;
            Dialogs()->ShowModal<EditBookRatingDialog>(
                rating, Action<BookRatingResponse>([this](BookRatingResponse) { Seen << "save"; }));
            WaitForDialog<EditBookRatingDialog>();
        } else if (kind == "RemoveItemDialog") {
            Dialogs()->ShowModal<RemoveItemDialog>();
            WaitForDialog<RemoveItemDialog>();
        } else if (kind == "GdprStatusDialog") {
            Dialogs()->ShowModal<GdprStatusDialog>();
            WaitForDialog<GdprStatusDialog>();
        } else if (kind == "CreateIncreaseRewardDialog") {
            Dialogs()->ShowModal<CreateIncreaseRewardDialog>(
                Action<EditorCurrencyAccrual>([this](EditorCurrencyAccrual accrual) {
                    Seen << "save " + EnumName(accrual.AccrualType) + " to " + QString::number(accrual.PlayerId);
                }));
            WaitForDialog<CreateIncreaseRewardDialog>();
        } else if (kind == "ProfileDialog") {
            Dialogs()->ShowModal<ProfileDialog>();
            WaitForDialog<ProfileDialog>();
        } else if (kind == "TagsBookDialog") {
            auto book = New<Book>();
            book->Id = 1;
            book->Tags = {"sea"};
            Dialogs()->ShowModal<TagsBookDialog>(1, book);
            WaitForDialog<TagsBookDialog>();
        } else {
            Dialogs()->ShowModal<ImportWarningsDialog>(QStringList{"A warning"}, answer("ok"));
            WaitForDialog<ImportWarningsDialog>();
        }
        Step(SETTLE_SECONDS);
    }

    /// The name of the one control of the topmost dialog that shows the keyboard's focus; "" for none, "many" for more.
    static QString FocusedButton() {
        QStringList focused;
        for (const Ref<Selectable>& control : Dialogs()->TopOpenDialogObject()->GetComponentsInChildren<Selectable>()) {
            if (control->Owner()->View().Has("keyFocus") && control->Owner()->View().Read<bool>("keyFocus")) {
                focused << control->Owner()->Name();
            }
        }
        return focused.size() > 1 ? "many" : focused.value(0);
    }
};

TEST_F(QuestionKeys, ReturnEscapeAndTabAnswerEveryQuestion) {
    constexpr Qt::KeyboardModifiers NONE;
    const std::pair TAB{int(Qt::Key_Tab), NONE};
    const std::pair BACKTAB{int(Qt::Key_Backtab), Qt::KeyboardModifiers(Qt::ShiftModifier)};
    const std::pair RETURN{int(Qt::Key_Return), NONE};
    const std::pair ENTER{int(Qt::Key_Enter), Qt::KeyboardModifiers(Qt::KeypadModifier)};
    const std::pair ESCAPE{int(Qt::Key_Escape), NONE};
    const std::pair CTRL_RETURN{int(Qt::Key_Return), Qt::KeyboardModifiers(Qt::ControlModifier)};
    const std::pair SPACE{int(Qt::Key_Space), NONE};
    const std::pair DOWN{int(Qt::Key_Down), NONE};
    const std::pair UP{int(Qt::Key_Up), NONE};
    const Case cases[] = {
        {"Confirm", {RETURN}, "YesButton", "yes"},
        {"Confirm", {ESCAPE}, "YesButton", "no"},
        {"Confirm", {TAB, RETURN}, "NoButton", "no"},
        {"Confirm", {TAB, TAB, ENTER}, "YesButton", "yes"},
        {"ConfirmScroll", {RETURN}, "YesButton", "yes"},
        {"ConfirmScroll", {ESCAPE}, "YesButton", "no"},
        {"ConfirmWithCancel", {RETURN}, "YesButton", "yes"},
        {"ConfirmWithCancel", {ESCAPE}, "YesButton", "cancel"},
        {"ConfirmWithCancel", {TAB, RETURN}, "CancelButton", "cancel"},
        {"ConfirmWithCancel", {BACKTAB, RETURN}, "NoButton", "no"},
        {"ScriptConflictDialog", {RETURN}, "YesButton", "yes"},
        {"ScriptConflictDialog", {ESCAPE}, "YesButton", "no"},
        {"ScriptConflictDialog", {BACKTAB, RETURN}, "NoButton", "no"},
        {"Alert", {RETURN}, "OkButton", "ok"},
        {"Alert", {TAB, ESCAPE}, "OkButton", "ok"},
        // A question whose Yes throws away or replaces opens on the answer that keeps.
        {"ReplaceQuestion", {RETURN}, "NoButton", "no"},
        {"ReplaceQuestion", {ESCAPE}, "NoButton", "no"},
        {"ReplaceQuestion", {TAB, RETURN}, "YesButton", "yes"},
        {"DiscardQuestion", {RETURN}, "NoButton", "no"},
        {"DiscardQuestion", {BACKTAB, RETURN}, "YesButton", "yes"},
        {"ConfirmScrollKeeping", {RETURN}, "NoButton", "no"},
        {"ConfirmScrollKeeping", {TAB, RETURN}, "YesButton", "yes"},
        {"PathAlert", {RETURN}, "OkButton", "ok"},
        {"PathAlert", {ESCAPE}, "OkButton", "ok"},
        {"PathAlert", {TAB, TAB, RETURN}, "OkButton", "ok"},
        {"ExportedAlert", {RETURN}, "OkButton", "ok"},
        {"ExportedAlert", {ESCAPE}, "OkButton", "ok"},
        {"ImportWarningsDialog", {TAB, TAB, RETURN}, "OkButton", "ok"},
        // The save dialog opens with the keys in its description, where Return and Ctrl+Return save.
        {"SaveScriptDialog", {RETURN}, "", "save", "Fixed the storm"},
        {"SaveScriptDialog", {CTRL_RETURN}, "", "save"},
        {"SaveScriptDialog", {ESCAPE}, "", "close"},
        {"SaveScriptDialog", {ESCAPE, TAB, RETURN}, "YesButton", "close", "Fixed the storm"},
        {"SaveScriptDialog", {ESCAPE, RETURN, RETURN}, "", "save", "Fixed the storm"},
        {"SaveScriptDialog", {ESCAPE, ESCAPE, RETURN}, "", "save", "Fixed the storm"},
        {"SaveScriptDialog", {TAB, SPACE, TAB, CTRL_RETURN}, "EngineVersionDropdown", "publish 2"},
        {"SaveScriptDialog", {TAB, SPACE, TAB, DOWN, TAB, RETURN}, "SaveButton", "publish 1"},
        {"SaveScriptDialog", {TAB, SPACE, TAB, SPACE, DOWN, RETURN, TAB, SPACE}, "SaveButton", "publish 1"},
        {"SaveScriptDialog", {TAB, SPACE, SPACE, TAB, RETURN}, "SaveButton", "save"},
        {"SaveScriptDialog", {BACKTAB, SPACE}, "SaveButton", "save"},
        {"SaveScriptDialog", {TAB, SPACE, BACKTAB, BACKTAB, BACKTAB, RETURN}, "EngineVersionDropdown", "publish 2"},
        // A chapter's forms send on Return from a field; Tab goes on from the fields to the price and the buttons.
        {"DescriptionDialog", {RETURN}, "", "save USUAL", "The Keeper"},
        {"DescriptionDialog", {TAB, TAB, TAB, TAB, DOWN, TAB, SPACE}, "SaveButton", "save FREE", "The Keeper"},
        {"DescriptionDialog",
         {TAB, TAB, TAB, TAB, SPACE, DOWN, DOWN, RETURN, RETURN},
         "PriceDropdown",
         "save BONUS",
         "The Keeper"},
        {"DescriptionDialog", {BACKTAB, RETURN}, "SaveButton", "save USUAL", "The Keeper"},
        {"ChapterDescriptionDialog", {RETURN}, "", "save USUAL"},
        {"ChapterDescriptionDialog", {BACKTAB, BACKTAB, UP, TAB, RETURN}, "SaveButton", "save USUAL"},
        {"ChapterDescriptionDialog", {TAB, TAB, TAB, TAB, DOWN, TAB, RETURN}, "SaveButton", "save FREE"},
        // A grant asks before it is sent; Return in the form opens the question, whose Cancel goes back to it.
        {"CreateIncreaseRewardDialog", {RETURN, RETURN}, "AcceptButton", "save KEYS_AND_DIAMONDS to 7", "7"},
        {"CreateIncreaseRewardDialog",
         {TAB, TAB, DOWN, TAB, TAB, SPACE, RETURN},
         "AcceptButton",
         "save COINS to 7",
         "7"},
        {"CreateIncreaseRewardDialog",
         {BACKTAB, SPACE, TAB, RETURN, RETURN, RETURN},
         "AcceptButton",
         "save KEYS_AND_DIAMONDS to 7",
         "7"},
        {"CreateIncreaseRewardDialog", {RETURN, ESCAPE, ESCAPE, TAB, RETURN}, "YesButton", nullptr, "7"},
        {"EditBookDialog", {BACKTAB, SPACE}, "SaveButton", "save", "The Lighthouse"},
        {"EditBookDialog", {BACKTAB, BACKTAB, SPACE, TAB, RETURN}, "SaveButton", "save", "The Lighthouse"},
        {"ProfileDialog", {TAB, RETURN}, "SaveButton", nullptr},
        {"ClothesPresetDialog", {TAB, SPACE, BACKTAB, BACKTAB, RETURN}, "SaveButton", "save"},
        {"ClothesPresetDialog", {RETURN}, "", "save"},
        // Each form's last control is reached by keys, and Escape closes it untyped.
        {"EditBookRatingDialog", {TAB, TAB, ESCAPE}, "SaveButton", nullptr},
        // The editors who may work on the book are rows of their own, walked before Save.
        {"EditBookDialog", {BACKTAB, BACKTAB, ESCAPE}, "Toggle", nullptr},
        {"TagsBookDialog", {TAB, TAB, ESCAPE}, "DeleteButton", nullptr},
        {"TagsBookDialog", {TAB, TAB, TAB, ESCAPE}, "SaveButton", nullptr},
        {"EditTranslatedBookDialog", {BACKTAB, ESCAPE}, "SaveButton", nullptr},
        {"EditTranslatedChaptersDialog", {TAB, ESCAPE}, "SaveButton", nullptr},
        {"OpenTranslationDialog", {BACKTAB, ESCAPE}, "StartButton", nullptr},
        {"GptTranslationDialog", {BACKTAB, ESCAPE}, "CleanButton", nullptr},
        {"CreateNewsDialog", {BACKTAB, BACKTAB, ESCAPE}, "ConfirmButton", nullptr},
        {"CreatePromoDialog", {BACKTAB, ESCAPE}, "SaveButton", nullptr},
        {"CreateBookOfferDialog", {BACKTAB, BACKTAB, ESCAPE}, "ConfirmButton", nullptr},
        {"RemoveItemDialog", {TAB, ESCAPE}, "SearchButton", nullptr},
        {"GdprStatusDialog", {BACKTAB, ESCAPE}, "SaveButton", nullptr},
        // A notification goes to players at once: Return in a field leaves it, a Return on the ringed Send sends it.
        {"CreateNotificationDialog", {TAB, RETURN, BACKTAB, BACKTAB, RETURN}, "SaveButton", "save"},
        // A message needs no tab characters: Tab and Shift+Tab leave its field of several lines for the next control.
        // The banner's browser opens from its field (F4): Tab goes from the field to the title.
        {"CreateNewsDialog", {TAB, TAB, TAB, TAB, ESCAPE}, "ConditionTypeDropdown", nullptr},
        {"CreateNewsDialog",
         {TAB, TAB, TAB, TAB, BACKTAB, BACKTAB, BACKTAB, BACKTAB, BACKTAB, ESCAPE},
         "CurrentTimeToggle",
         nullptr},
        {"CreateNotificationDialog", {TAB, TAB, TAB, ESCAPE}, "AdminCheckbox", nullptr},
        {"CreateNotificationDialog", {TAB, TAB, BACKTAB, BACKTAB, ESCAPE}, "LocaleDropdown", nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.kind) + " answered " + (test.answer ? test.answer : "nothing"));
        Seen.clear();
        Open(test.kind);
        Type(test.typed);
        // Each key a frame after a dialog stands open, as a hand presses them: one that a key closed or opened has
        // done so.
        for (std::size_t i = 0; i + 1 < test.keys.size(); ++i) {
            PressKey(test.keys[i].first, test.keys[i].second);
            WaitFor("an open dialog", [] { return bool(Dialogs()->TopOpenDialogObject()); });
            Step();
        }
        EXPECT_EQ(FocusedButton(), test.focused);
        PressKey(test.keys.back().first, test.keys.back().second);
        WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog(); });
        EXPECT_EQ(Seen, test.answer ? QStringList{test.answer} : QStringList{});
    }
}

// Every form that holds typed text asks before Escape throws it away, and the question opens on No: Escape then Return
// leaves the form as it was typed, Tab then Return closes it unsent. A form with nothing typed closes on Escape at
// once.
TEST_F(QuestionKeys, NoFormLosesWhatWasTypedOnOneKey) {
    struct Form {
        const char* kind;
        /// The field typed in.
        const char* field;
        /// It opens with text of its own, so that a question comes untyped too.
        bool opensFilled = false;
        const char* typed = " typed";
    };
    const Form forms[] = {
        {"SaveScriptDialog", "DescriptionInput"},
        {"DescriptionDialog", "TitleInput", true},
        {"ChapterDescriptionDialog", "TitleInput"},
        {"CreateCharacterDialog", "BookName"},
        {"CopyCharacterDialog", "BookName"},
        {"EditBookDialog", "DescriptionInput"},
        {"BooksBundlesDialog", "PathInput2"},
        {"XliffDialog", "FileNameInput"},
        {"ImportDialog", "XliffPathInput"},
        {"CreatePromoDialog", "pfDateInput"},
        {"CreateBookOfferDialog", "StartTimeInput"},
        {"CreateNewsDialog", "TitleInput"},
        {"CreateNotificationDialog", "TitleInput"},
        {"ClothesPresetDialog", "NameInput"},
        {"EditTranslatedBookDialog", "TitleInput"},
        {"EditTranslatedChaptersDialog", "FolderInput"},
        {"OpenTranslationDialog", "ContextInput"},
        {"GptTranslationDialog", "AiTranslatorPathInput"},
        {"ExportPngDialog", "CameraFieldView", false, "5"},
        {"EditBookRatingDialog", "ViewsInput", false, "5"},
        {"RemoveItemDialog", "ItemTextInput"},
        {"GdprStatusDialog", "SearchPanel", false, "42"},
        {"GdprStatusDialog", "EditPanel", false, "42"},
        {"CreateIncreaseRewardDialog", "PlayerIdInputValue", false, "7"},
        {"ProfileDialog", "EmailInput"},
        {"TagsBookDialog", "TagInput"},
    };
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = {}) {
        PressKey(key, modifiers);
        Step(SETTLE_SECONDS);
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.kind);
        Seen.clear();
        Open(form.kind);
        const Ref<SceneObject> opened = Dialogs()->TopOpenDialogObject();
        const Ref<InputField> field = Find(form.field)->GetComponent<InputField>();
        const QString shown = field->Text();
        Tap(field->Owner());
        Type(form.typed);
        const QString typed = field->Text();
        ASSERT_NE(typed, shown);
        press(Qt::Key_Escape);
        ASSERT_TRUE(HasDialog<ConfirmKeeping>());
        EXPECT_TRUE(Shows(Translate("#discardTypedTitle")));
        EXPECT_EQ(FocusedButton(), "NoButton");
        press(Qt::Key_Return);
        EXPECT_FALSE(HasDialog<ConfirmKeeping>());
        EXPECT_EQ(Dialogs()->TopOpenDialogObject(), opened) << "the form stays";
        EXPECT_EQ(field->Text(), typed);
        press(Qt::Key_Escape);
        ASSERT_TRUE(HasDialog<ConfirmKeeping>());
        press(Qt::Key_Tab);
        EXPECT_EQ(FocusedButton(), "YesButton");
        PressKey(Qt::Key_Return);
        WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog(); });
        EXPECT_FALSE(Seen.join(' ').contains("save")) << Seen.join(' ').toStdString();

        if (!form.opensFilled) {
            Open(form.kind);
            PressKey(Qt::Key_Escape);
            WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog(); });
        }
    }
}

// The editors ticked or unticked in a book's form are its work as much as its texts: Escape asks first, No keeps the
// tick, and once it is as the form showed it Escape closes at once.
TEST_F(QuestionKeys, ABookFormAsksBeforeItThrowsAwayTheEditorsTicked) {
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = {}) {
        PressKey(key, modifiers);
        Step(SETTLE_SECONDS);
    };
    for (const char* kind : {"EditBookDialog", "EditTranslatedBookDialog"}) {
        SCOPED_TRACE(kind);
        Open(kind);
        WaitFor("the editors", [] { return !FindAll("Toggle").empty(); });
        Step(SETTLE_SECONDS);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(FocusedButton(), "Toggle") << "the last editor's tick is ringed";
        const Ref<SceneObject> ringed = RingedIn(Dialogs()->TopOpenDialogObject());
        ASSERT_TRUE(ringed);
        const Ref<Toggle> tick = ringed->GetComponent<Toggle>();
        ASSERT_TRUE(tick);
        const bool shown = tick->IsOn();
        press(Qt::Key_Space);
        ASSERT_NE(tick->IsOn(), shown);
        press(Qt::Key_Escape);
        ASSERT_TRUE(HasDialog<ConfirmKeeping>());
        EXPECT_EQ(FocusedButton(), "NoButton");
        press(Qt::Key_Return);
        EXPECT_FALSE(HasDialog<ConfirmKeeping>());
        EXPECT_NE(tick->IsOn(), shown) << "No keeps the tick";
        ASSERT_EQ(FocusedButton(), "Toggle") << "the ring is back on the tick";
        press(Qt::Key_Space);
        PressKey(Qt::Key_Escape);
        WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog(); });
    }
}

// Whatever control changed a form, Escape asks first, in words of a change rather than of typing; No keeps the
// change, and once the control is back as the form showed it Escape closes at once. A chapter's price is chosen by the
// keys, as an author does; every other switch, tick, list and choice of each form that asks is changed once.
TEST_F(QuestionKeys, NoFormLosesAChangeOfAnyControlOnOneKey) {
    enum Kind { TICK, CHOICE, ROW };
    struct Form {
        const char* kind;
        const char* control;
        Kind change;
        /// It asks untouched too, for the text that it opens with.
        bool opensFilled = false;
    };
    const Form forms[] = {
        {"SaveScriptDialog", "PublishToggle", TICK},
        {"DescriptionDialog", "PriceDropdown", CHOICE, true},
        {"ChapterDescriptionDialog", "PriceDropdown", CHOICE},
        {"CreateCharacterDialog", "HeroCheckbox", TICK},
        {"CreateCharacterDialog", "TypeDropdown", CHOICE},
        {"CopyCharacterDialog", "TypeDropdown", CHOICE},
        {"EditBookDialog", "StartBookToggle", TICK},
        {"EditBookDialog", "OldBookToggle", TICK},
        {"EditBookDialog", "LanguageDropdown", CHOICE},
        {"EditBookDialog", "StateDropdown", CHOICE},
        {"XliffDialog", "SourceLanguageDropdown", CHOICE},
        {"XliffDialog", "TargetLanguageDropdown", CHOICE},
        {"CreatePromoDialog", "YourPromocodeToggle", TICK},
        {"CreatePromoDialog", "PromoTypeDropdown", CHOICE},
        {"CreateBookOfferDialog", "ShowAsBlockToggle", TICK},
        {"CreateBookOfferDialog", "OfferTypeDropdown", CHOICE},
        {"CreateBookOfferDialog", "ChoiceTypeDropdown", CHOICE},
        {"CreateNewsDialog", "CurrentTimeToggle", TICK},
        {"CreateNewsDialog", "ConditionTypeDropdown", CHOICE},
        {"CreateNotificationDialog", "AdminCheckbox", TICK},
        {"CreateNotificationDialog", "ScheduleCheckbox", TICK},
        {"CreateNotificationDialog", "LocaleDropdown", CHOICE},
        {"ClothesPresetDialog", "DefaultCheckBox", TICK},
        {"ClothesPresetDialog", "RaceCheckBox", TICK},
        {"EditTranslatedBookDialog", "LanguageDropdown", CHOICE},
        {"OpenTranslationDialog", "GlossaryFolderToggle", TICK},
        {"OpenTranslationDialog", "LangTypeDropdown", CHOICE},
        {"ExportPngDialog", "HairToggle", TICK},
        {"GdprStatusDialog", "StatusTypeDropdown", CHOICE},
        {"CreateIncreaseRewardDialog", "AccrualTypeDropdown", CHOICE},
        // A tag deleted from the book's list and not saved.
        {"TagsBookDialog", "DeleteButton", ROW},
    };
    const auto press = [this](int key, Qt::KeyboardModifiers modifiers = {}) {
        PressKey(key, modifiers);
        Step(SETTLE_SECONDS);
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(std::string(form.kind) + " " + form.control);
        Open(form.kind);
        const Ref<SceneObject> opened = Dialogs()->TopOpenDialogObject();
        const Ref<SceneObject> control = Find(form.control);
        ASSERT_TRUE(control);
        // Changes the control, or with `back` puts it back as it was shown.
        int shownChoice = 0;
        const auto change = [&](bool back) {
            if (form.change == TICK) {
                Tap(control);
            } else if (form.change == CHOICE) {
                const Ref<DropdownField> list = control->GetComponent<DropdownField>();
                ASSERT_GT(list->Options().size(), 1);
                if (!back) {
                    shownChoice = list->Value();
                }
                list->SetValue(back ? shownChoice : (shownChoice + 1) % int(list->Options().size()));
            } else {
                Tap(control);
            }
            Step(SETTLE_SECONDS);
        };
        if (std::string(form.kind) == "ChapterDescriptionDialog") {
            // "For keys" to "Free" by Down, the price ringed by Tab from the title.
            for (int tab = 0; tab < 4; ++tab) {
                press(Qt::Key_Tab);
            }
            ASSERT_EQ(FocusedButton(), "PriceDropdown");
            shownChoice = control->GetComponent<DropdownField>()->Value();
            press(Qt::Key_Down);
            ASSERT_NE(control->GetComponent<DropdownField>()->Value(), shownChoice);
        } else {
            change(false);
        }
        press(Qt::Key_Escape);
        ASSERT_TRUE(HasDialog<ConfirmKeeping>());
        EXPECT_TRUE(Shows(Translate("#discardChangedTitle")));
        EXPECT_FALSE(Shows(Translate("#discardTypedTitle")));
        EXPECT_EQ(FocusedButton(), "NoButton");
        press(Qt::Key_Return);
        EXPECT_FALSE(HasDialog<ConfirmKeeping>());
        EXPECT_EQ(Dialogs()->TopOpenDialogObject(), opened) << "No keeps the form with its change";
        if (form.change == ROW || form.opensFilled) {
            press(Qt::Key_Escape);
            ASSERT_TRUE(HasDialog<ConfirmKeeping>());
            press(Qt::Key_Tab);
            PressKey(Qt::Key_Return);
        } else {
            change(true);
            PressKey(Qt::Key_Escape);
        }
        WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog(); });
        EXPECT_FALSE(Seen.join(' ').contains("save")) << Seen.join(' ').toStdString();
    }
}

// A Return that arrives as a question opens (the one that sent a form and brought the question) does not answer
// it, and neither does Ctrl+Return.
TEST_F(QuestionKeys, OnlyAPlainReturnAfterTheQuestionOpenedAnswersIt) {
    Dialogs()->ShowModal<Confirm>("Title", "Question", Action<>([this] { Seen << "yes"; }), Action<>());
    PressKey(Qt::Key_Return);
    Step(SETTLE_SECONDS);
    PressKey(Qt::Key_Return, Qt::ControlModifier);
    Step(SETTLE_SECONDS);
    ASSERT_TRUE(HasDialog<Confirm>());
    EXPECT_TRUE(Seen.isEmpty());
    PressKey(Qt::Key_Return);
    WaitUntilClosed<Confirm>();
    EXPECT_EQ(Seen, QStringList{"yes"});
}

/// The lists and tools that are no forms, by keys alone: each opens with the ring on its first list or none, Tab walks
/// its controls and its rows' buttons in their order, Return presses the ringed one and Escape leaves.
class ListDialogKeys : public QuestionKeys {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    /// What shows the ring in the topmost dialog, a tile as well as a button, or null.
    static Ref<SceneObject> RingedObject() { return RingedIn(Top()); }
    /// Its name; "" for none.
    static QString Ringed() {
        const Ref<SceneObject> ringed = RingedObject();
        return ringed ? ringed->Name() : QString();
    }

    /// Tab until the ring is on a control of that name; false when a round never gets there.
    bool TabTo(const QString& name) {
        QStringList seen;
        for (int i = 0; i < 80; ++i) {
            if (Ringed() == name) {
                return true;
            }
            seen << Ringed();
            PressKey(Qt::Key_Tab);
            Step();
        }
        ADD_FAILURE() << "ringed in turn: " << seen.join(' ').toStdString();
        return false;
    }

    /// What lies on top once it has opened, or a dialog over it.
    static Ref<SceneObject> Top() { return Dialogs()->TopOpenDialogObject(); }
};

TEST_F(ListDialogKeys, EveryListAndToolDialogIsWalkedByTabAndLeftByEscape) {
    struct Case {
        const char* kind;
        /// The controls that Tab reaches in turn; Return presses those marked with a trailing "!".
        std::vector<QString> stops;
        /// What shows once its rows are there.
        const char* loaded = nullptr;
    };
    const QString longText = QString("Sea ").repeated(2000);
    const Case cases[] = {
        {"BookRatingsDialog", {"LangTypeDropdown", "ResetButton", "EditButton!"}, "EditButton"},
        {"SuggestTranslationDialog",
         {"TranslateTypeDropdown", "SearchButton!", "DropdownButton!", "CopyOriginal", "ActualButton"},
         "DropdownButton"},
        {"SuggestTextDialog", {"RightButton!", "LeftButton"}},
        {"FortuneWardrobeDialog", {"LangDropdown", "SlotButton!", "ItemButton", "SaveButton"}, "SlotButton"},
        {"VersionsDialog", {"EditorButton"}, "EditorButton"},
        {"CharactersDialog", {"pfCreateNewPersonagePanel", "ClothesButton"}, "ClothesButton"},
        {"StatisticDialog", {}},
        {"CreateBookOfferDialog", {"AddButton!", "RemoveButton"}, "AddButton"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kind);
        const QString kind = test.kind;
        if (kind == "BookRatingsDialog") {
            Dialogs()->ShowModal<BookRatingsDialog>(3000.0F, 2000.0F);
        } else if (kind == "SuggestTranslationDialog") {
            Dialogs()->ShowModal<SuggestTranslationDialog>(QString("Suggestions"), Action<>(), 3000.0F, 2000.0F);
        } else if (kind == "SuggestTextDialog") {
            Dialogs()->ShowModal<SuggestTextDialog>(QString("Wording"), longText);
        } else if (kind == "FortuneWardrobeDialog") {
            Dialogs()->ShowModal<FortuneWardrobeDialog>();
        } else if (kind == "VersionsDialog") {
            auto chapter = New<Chapter>();
            chapter->Id = 101;
            chapter->BookId = 1;
            Dialogs()->ShowModal<VersionsDialog>(chapter);
        } else if (kind == "CharactersDialog") {
            Dialogs()->ShowModal<CharactersDialog>(1, Action<>());
        } else if (kind == "StatisticDialog") {
            Dialogs()->ShowModal<StatisticDialog>(ScriptParser().Parse("Mary: Hello\n").Instruction, Action<>());
        } else {
            Dialogs()->ShowModal<CreateBookOfferDialog>(Action<>());
        }
        WaitFor("the dialog", [] { return bool(Top()); });
        const Ref<SceneObject> dialog = Top();
        if (test.loaded) {
            WaitFor(test.loaded);
        }
        Step(SETTLE_SECONDS);
        for (const QString& stop : test.stops) {
            const bool press = stop.endsWith('!');
            const QString name = press ? stop.chopped(1) : stop;
            ASSERT_TRUE(TabTo(name)) << name.toStdString() << " is never ringed";
            if (!press) {
                continue;
            }
            PressKey(Qt::Key_Return);
            Step(SETTLE_SECONDS);
            if (kind == "CreateBookOfferDialog") {
                // The rows are made again: the ring stays at its place, on the book that took the added one's row,
                // and the next Return adds that book.
                const Ref<SceneObject> ringed = RingedObject();
                ASSERT_TRUE(ringed);
                EXPECT_EQ(ringed->Name(), "AddButton");
                EXPECT_EQ(ringed->Parent(), Find("AllBookContent")->Children().front());
                EXPECT_TRUE(InSight(ringed)) << "the ringed book is scrolled out of the list's view";
                PressKey(Qt::Key_Return);
                Step(SETTLE_SECONDS);
            }
            // A button that opens a dialog of its own: Escape leaves it, and the ring is where it was.
            if (Top() != dialog) {
                PressKey(Qt::Key_Escape);
                WaitFor("back on the list", [&] { return Top() == dialog; });
                Step(SETTLE_SECONDS);
                EXPECT_EQ(Ringed(), name);
            }
        }
        if (kind == "SuggestTextDialog") {
            EXPECT_EQ(Dialogs()->GetNewestOpenDialog<SuggestTextDialog>()->Page(), 1) << "Return turned the page";
        } else if (kind == "CreateBookOfferDialog") {
            EXPECT_EQ(Find("AddedBookContent")->Children().size(), 2U) << "Return added two books";
        }
        PressKey(Qt::Key_Escape);
        Step(SETTLE_SECONDS);
        // A book added to the offer is a change: the question keeps it on No, and Tab then Return lets it go. (The
        // wheel's form asks too: the seed's prize names a book that the Russian wheel's form cannot show.)
        if (kind == "CreateBookOfferDialog") {
            ASSERT_TRUE(HasDialog<ConfirmKeeping>());
            PressKey(Qt::Key_Return);
            WaitUntilClosed<ConfirmKeeping>();
            EXPECT_EQ(Find("AddedBookContent")->Children().size(), 2U) << "No keeps the books";
            PressKey(Qt::Key_Escape);
            Step(SETTLE_SECONDS);
        }
        if (HasDialog<ConfirmKeeping>()) {
            PressKey(Qt::Key_Tab);
            Step();
            PressKey(Qt::Key_Return);
        }
        WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog(); });
    }
}

class TopPanelEscape : public EditorTest {
protected:
    /// The topmost dialog's, or that of a list which the book screen opened in its own container.
    static Ref<SceneObject> OpenToolCloseButton() {
        if (Dialogs()->HasAnyDialog()) {
            return DialogKeys::CloseButtonOf(Dialogs()->TopOpenDialogObject());
        }
        for (const Ref<SceneObject>& child : Get<ScreenStructureManager>()->ScreenUiContainer()->Children()) {
            if (const Ref<SceneObject> close =
                    child->IsActiveInHierarchy() ? DialogKeys::CloseButtonOf(child) : nullptr) {
                return close;
            }
        }
        return nullptr;
    }
};

TEST_F(TopPanelEscape, EveryToolDialogOfTheBookListClosesOnEscape) {
    StartAs(UserRole::ADMIN);
    for (const char* tool : {"BackgroundButton", "MusicButton", "ItemsButton", "LanguageButton", "IncreaseRewardButton",
                             "PromoButton", "GameNewsButton", "BookOfferButton", "SuggestTranslationsButton",
                             "RatingsButton", "RemoveItemButton", "GdprButton", "FortuneWardrobeButton"}) {
        SCOPED_TRACE(tool);
        Tap(tool);
        WaitFor("its dialog", [] { return bool(OpenToolCloseButton()); });
        Step(SETTLE_SECONDS);
        PressKey(Qt::Key_Escape);
        WaitFor("no dialog", [] { return !Dialogs()->HasAnyDialog() && !OpenToolCloseButton(); });
    }
}

} // namespace
} // namespace Taleon::Editor
