/*
 * Checks the machine translation of a book at three levels: calls on the translation service, the
 * dialogs driven by taps and keys, and the process records by themselves. Most service and dialog
 * tests start the tool found under `Tool()` as real outside processes, so they wait in real time
 * and then judge the files in the translation folder, the log text and the list of current runs.
 * That list holds the episode runs first and the glossary run last, although the glossary has to
 * end before its episodes start. The working directory is a temporary folder per test, while the
 * tool's path, its delay and `PATH` are process-wide settings that a test may change.
 */
#include "core/util/HashUtils.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/PathAlert.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/books/ui/BookDetailScreen.h"
#include "editor/books/ui/BookPanel.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/library/model/Book.h"
#include "editor/library/model/Chapter.h"
#include "editor/library/service/ChapterService.h"
#include "editor/support/EditorTest.h"
#include "editor/support/NoDesktopOpener.h"
#include "editor/translation/gpt/TranslationGptProcess.h"
#include "editor/translation/gpt/TranslationGptService.h"
#include "editor/translation/ui/GptTranslationDialogs.h"
#include "platform/device/Application.h"
#include "platform/scene/Controls.h"
#include "support/Paths.h"
#include "ui/forms/Dropdown.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace Taleon::Editor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int MY_BOOK = 30;
// File and folder names are derived from this title: it is transliterated and loses its spaces,
// which gives "Moyakniga2". The expected names below spell that out, so a new title means changing
// them too.
constexpr auto MY_BOOK_TITLE = "Моя книга 2";
/// The folder of the German translation, in the editor's data folder.
QString Folder() {
    return QDir(ExportFiles::TranslatedBooksPath()).filePath("Moyakniga2_GE");
}
// The language number that `TargetCode` turns into "ge". Names carry the code in two ways: upper
// case in the folder and glossary names (Moyakniga2_GE), lower case in the translated episodes
// (Moyakniga2_01.ge.xliff).
constexpr int GERMAN = 4;

// A file that is missing or cannot be opened reads as empty text, so a waiting condition may poll
// a file before it exists.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Makes the parent folders first and replaces what the file held. A failed ASSERT leaves only this
// helper: the failure is recorded, but the calling test goes on. The file is closed on return, so
// the text is there for whoever reads it next.
void Write(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.toUtf8());
}

/// The editor with its working directory in a fresh folder, where the translation folders are made.
class MachineTranslation : public EditorTest {
protected:
    // Relative paths used by a test resolve inside the temporary folder from here on. The former
    // directory is remembered first, because `TearDown` has to go back to it.
    void SetUp() override {
        ASSERT_TRUE(_dir.isValid());
        _previous = QDir::currentPath();
        QDir::setCurrent(_dir.path());
    }
    // The delay is cleared here and not in the test that sets it, so a test that stops early
    // cannot slow down the tools of later ones. Going back to the former directory also gets the
    // process out of the temporary folder before that is deleted.
    void TearDown() override {
        qunsetenv("TALEON_TOOL_LINE_DELAY_MS");
        QDir::setCurrent(_previous);
        EditorTest::TearDown();
    }

    // The cast gives the tests what they need beyond the interface: the tool path, the list of
    // current runs and the static naming helpers.
    static Ref<TranslationGptService> Service() { return Get<ITranslationGpt>().As<TranslationGptService>(); }
    static QString Tool() { return SourcePath("standin/translation-tool"); }

    // Read anew on each call, so a chapter created during a test is included. The book starts with
    // two.
    QList<Ref<Chapter>> MyChapters() { return Await(Get<ChapterService>()->GetByBook(MY_BOOK)); }

    /// Starts German for the book with an automatic glossary and returns once the runs have ended: the last run when
    /// `lastOnly`, as the glossary run is when its episodes do not follow.
    QList<Ref<TranslationGptProcess>> TranslateToGerman(bool lastOnly = false) {
        // The options are, in order: language, context, automatic glossary, automatic start of the
        // episodes, and the path of a ready glossary, which is empty here because one is to be
        // built.
        Await(Service()->StartTranslate(MY_BOOK_TITLE, MyChapters(), {GERMAN, "Роман в поезде", true, true, {}}));
        WaitInRealTime("the runs", [lastOnly] {
            const auto runs = Service()->CurrentProcesses();
            // Two runs are enough, because a start that can reuse its glossary makes only the two
            // episode runs; with a glossary run there are three. The size test also comes first
            // for safety of the rest: `back()` needs a non-empty list, and `all_of` would be true
            // for an empty one.
            return runs.size() >= 2 &&
                   (lastOnly ? runs.back()->IsFinished : std::ranges::all_of(runs, &TranslationGptProcess::IsFinished));
        });
        return Service()->CurrentProcesses();
    }

    // Keeps the order of the list, which the tests compare exactly.
    static QStringList Names(const QList<Ref<TranslationGptProcess>>& runs) {
        QStringList names;
        for (const Ref<TranslationGptProcess>& run : runs) {
            names << run->Name;
        }
        return names;
    }

    // For use once the runs have ended, since `TryRemove` refuses a record that is not finished.
    // Emptying the list lets the next `TranslateToGerman` wait for and count its own runs alone.
    static void RemoveAll() {
        for (const Ref<TranslationGptProcess>& run : Service()->CurrentProcesses()) {
            EXPECT_TRUE(run->TryRemove());
        }
        EXPECT_TRUE(Service()->CurrentProcesses().isEmpty());
    }

    /// For what outside processes do: game time passes at its own pace meanwhile.
    void WaitInRealTime(const QString& what, const std::function<bool()>& condition, int seconds = 180) {
        // The timer takes milliseconds: the default of 180 seconds becomes 180000.
        QDeadlineTimer deadline(seconds * 1000);
        // A condition that already holds returns without a step. Otherwise each round advances the
        // editor once and sleeps 10 ms, which leaves the processor to the outside process.
        while (!condition() && !deadline.hasExpired()) {
            Step();
            QThread::msleep(10);
        }
        // Asks for the condition once more with no further waiting time, under the name of what
        // was awaited. The condition is therefore evaluated repeatedly and must not change
        // anything.
        WaitFor(what, condition, 0);
    }

    // Belongs to the fixture, which is new for each test, so no test sees another's translations.
    // It is deleted with its contents after `TearDown`.
    QTemporaryDir _dir;
    QString _previous;
};

TEST_F(MachineTranslation, TheBooksFilesAreNamedByItsTitleAndTheToolsCode) {
    EXPECT_EQ(TranslationGptService::BookFileName(MY_BOOK_TITLE), "Moyakniga2");
    EXPECT_EQ(TranslationGptService::TargetCode(GERMAN), "ge");
    EXPECT_EQ(TranslationGptService::TargetCode(1), "en");
    EXPECT_EQ(TranslationGptService::TranslationFolder("Moyakniga2", "ge"), Folder());
    // The episode number is padded to at least two digits and never cut: 3 gives _03, 12 gives _12
    // and 100 gives _100.
    for (const auto& [serie, name] :
         std::vector<std::pair<int, QString>>{{3, "Moyakniga2_03"}, {12, "Moyakniga2_12"}, {100, "Moyakniga2_100"}}) {
        EXPECT_EQ(TranslationGptService::EpisodeBaseName("Moyakniga2", serie), name);
    }
    // The first two flags stand for Node and Ts-node, the third for the tool's path. Each false
    // flag adds its own line and one closing line follows them; with all three true the message is
    // empty.
    EXPECT_EQ(TranslationGptSupportException(true, true, false).Message(),
              "Путь к утилите 'tessaro' не задан.\nПроверьте все настройки GPT-переводов в редакторе!");
    EXPECT_EQ(TranslationGptSupportException(false, false, true).Message(),
              "'Node' не установлен.\n'Ts-node' не установлен.\nПроверьте все настройки GPT-переводов в редакторе!");
    EXPECT_EQ(TranslationGptSupportException(true, true, true).Message(), "");
}

TEST_F(MachineTranslation, AStartWithoutTheToolOrItsInputFailsWithTheReasonAndWritesNothing) {
    StartAs(UserRole::ADMIN);
    EXPECT_TRUE(Get<ITranslationGpt>()->IsSupportPlatform());
    EXPECT_TRUE(Await(Get<ITranslationGpt>()->IsNodeInstall()));
    EXPECT_TRUE(Await(Get<ITranslationGpt>()->IsTsNodeInstall()));
    // A folder that does not exist is not taken over: the path reads back as empty, and a start is
    // not possible.
    Service()->SetTranslationGptToolPath(_dir.filePath("no such folder"));
    EXPECT_EQ(Service()->TranslationGptToolPath(), "");
    EXPECT_FALSE(Await(Service()->CanStartTranslate()));

    // Returns the reason a start was refused. A start that goes through yields "no failure", so it
    // shows up as a mismatch in the comparison; exceptions of another type are not caught and fail
    // the test. The arguments are taken by value because they are moved into the call.
    const auto failure = [&](QList<Ref<Chapter>> chapters, TranslationEpisodeStartInfo info) {
        try {
            Await(Service()->StartTranslate(MY_BOOK_TITLE, std::move(chapters), std::move(info)));
        } catch (const TranslationGptSupportException& exception) {
            return exception.Message();
        }
        return QString("no failure");
    };
    const QList<Ref<Chapter>> chapters = MyChapters();
    // Everything but the tool's path is valid here, and each case below likewise spoils one input
    // only, so the message can be put down to that input.
    EXPECT_EQ(failure(chapters, {GERMAN, "ctx", true, true, {}}),
              "Путь к утилите 'tessaro' не задан.\nПроверьте все настройки GPT-переводов в редакторе!");
    Service()->SetTranslationGptToolPath(Tool());
    EXPECT_EQ(Service()->TranslationGptToolPath(), Tool());
    // With the automatic glossary off, a glossary file has to exist, and the fresh working
    // directory has no missing.csv.
    EXPECT_EQ(failure(chapters, {GERMAN, "ctx", false, false, "missing.csv"}),
              TranslationGptSupportException::INVALID_GLOSSARY_PATH);
    EXPECT_EQ(failure(chapters, {GERMAN, "", true, false, {}}),
              TranslationGptSupportException::INVALID_TRANSLATION_CONTEXT);
    EXPECT_EQ(failure({}, {GERMAN, "ctx", true, false, {}}), TranslationGptSupportException::EMPTY_CONTENT);
    // The root of the translation folders is there from the start; no start made a folder in it.
    EXPECT_TRUE(QDir(ExportFiles::TranslatedBooksPath()).isEmpty());

    // A file where the folder should be: nothing can be written there, and the start says so.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Folder()).path()));
    // Opening for writing creates an empty file under the folder's own name, so the folder cannot
    // be made.
    QFile blocker(Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(failure(chapters, {GERMAN, "ctx", true, false, {}}),
              QString("Нельзя записать в папку перевода: ") + Folder());
    // Still empty: the refused start has not written into the file that was in its way.
    EXPECT_EQ(blocker.size(), 0);
    ASSERT_TRUE(blocker.remove());
}

TEST_F(MachineTranslation, GermanWithAnAutomaticGlossaryFillsTheFolderAndAnUnchangedBookSkipsTheTerms) {
    StartAs(UserRole::ADMIN);
    Service()->SetTranslationGptToolPath(Tool());
    const QList<Ref<TranslationGptProcess>> first = TranslateToGerman();
    // Three runs, with the glossary last in the list although its episodes had to wait for it.
    EXPECT_THAT(Names(first),
                ElementsAre("TRANSLATION | GE | Moyakniga2 | Moyakniga2_01",
                            "TRANSLATION | GE | Moyakniga2 | Moyakniga2_02", "GLOSSARY | GE | Moyakniga2"));
    for (const Ref<TranslationGptProcess>& run : first) {
        EXPECT_TRUE(run->IsSuccess) << run->LogText().toStdString();
        EXPECT_TRUE(run->IsVisible);
    }
    EXPECT_THAT(first.back()->LogText().toStdString(), HasSubstr("Подготовка глоссария"));
    // Each episode leaves its source XLIFF, its skeleton and the translated XLIFF; the glossary
    // leaves its CSV, the check file and the original rows.
    for (const char* file : {"Moyakniga2_01.xliff", "Moyakniga2_01Skeleton.xml", "Moyakniga2_02.xliff",
                             "Moyakniga2_02Skeleton.xml", "Moyakniga2_GE_Glossary.csv", "Moyakniga2_GE_Glossary.check",
                             "Moyakniga2_01.ge.xliff", "Moyakniga2_02.ge.xliff",
                             // The glossary check keeps the rows as the tool wrote them.
                             "Moyakniga2_GE_Glossary_original.csv"}) {
        EXPECT_TRUE(QFile::exists(QDir(Folder()).filePath(file))) << file;
    }
    const QString glossary = QDir(Folder()).filePath("Moyakniga2_GE_Glossary.csv");
    EXPECT_TRUE(Read(glossary).startsWith("ru,GE\n")) << Read(glossary).toStdString();
    EXPECT_THAT(Read(glossary).toStdString(), HasSubstr("Борис,Boris,Персонаж"));
    const QString check = Read(QDir(Folder()).filePath("Moyakniga2_GE_Glossary.check"));
    // The check file records the MD5 of the glossary as it lies in the folder after the run. The
    // two starts below depend on it: an unchanged glossary is reused, a changed one is not.
    EXPECT_THAT(check.toStdString(), HasSubstr("-1_" + HashUtils::MakeFileMd5(glossary).toStdString()));
    const QString translated = Read(QDir(Folder()).filePath("Moyakniga2_01.ge.xliff"));
    EXPECT_THAT(translated.toStdString(), HasSubstr(R"(<target state="translated">GE: Privet, <g id="1">)"));

    RemoveAll();
    // Only the episodes run this time, as neither the chapters nor the glossary have changed.
    EXPECT_THAT(Names(TranslateToGerman()), ElementsAre("TRANSLATION | GE | Moyakniga2 | Moyakniga2_01",
                                                        "TRANSLATION | GE | Moyakniga2 | Moyakniga2_02"));

    // A glossary edited by hand is built anew.
    RemoveAll();
    // One more row changes the file's MD5, so it no longer matches the recorded one and the
    // glossary run comes back as the third.
    Write(glossary, Read(glossary) + "Поезд,Zug,Имя собственное\n");
    EXPECT_EQ(TranslateToGerman().size(), 3);
}

TEST_F(MachineTranslation, AFailedGlossaryRunRecordsNoDigestSoTheNextStartBuildsItAgain) {
    StartAs(UserRole::ADMIN);
    // A small tool folder made for this test. With `transpileOnly`, ts-node runs the script
    // without checking its types.
    Write(_dir.filePath("broken/tsconfig.json"), R"({"ts-node": {"transpileOnly": true}})");
    // The script prints its line and ends normally, yet the run counts as failed, and the log
    // shows the line with [WARN] before it.
    Write(_dir.filePath("broken/src/main.ts"), "console.log(\"error: the service is out of reach\");\n");
    Service()->SetTranslationGptToolPath(_dir.filePath("broken"));
    // Only the glossary run is awaited: its failure keeps the episodes from starting, so waiting
    // for all three would last until the deadline.
    const QList<Ref<TranslationGptProcess>> failed = TranslateToGerman(true);
    ASSERT_EQ(failed.size(), 3);
    EXPECT_FALSE(failed.back()->IsSuccess);
    EXPECT_THAT(failed.back()->LogText().toStdString(), HasSubstr("[WARN] error: the service is out of reach"));
    // Without a digest the glossary cannot pass as up to date, which is why the start further down
    // has three runs again.
    EXPECT_THAT(Read(QDir(Folder()).filePath("Moyakniga2_GE_Glossary.check")).toStdString(),
                testing::Not(HasSubstr("-1_")));

    // Its episodes never started; they go with it.
    EXPECT_TRUE(failed.back()->TryRemove());
    EXPECT_TRUE(Service()->CurrentProcesses().isEmpty());
    Service()->SetTranslationGptToolPath(Tool());
    const QList<Ref<TranslationGptProcess>> again = TranslateToGerman();
    ASSERT_EQ(again.size(), 3);
    EXPECT_TRUE(again.back()->IsSuccess) << again.back()->LogText().toStdString();
}

// A folder that is not there is not stored and stays typed: closing asks. Once stored, it closes without a question.
TEST_F(MachineTranslation, TheToolsFolderIsStoredOnlyWhereItIsAndAStoredOneIsNoLongerTyped) {
    StartAs(UserRole::ADMIN);
    WaitForScreen<BookScreen>();
    Tap("GptButton");
    WaitForDialog<GptTranslationDialog>();
    const Ref<InputField> path = Find("AiTranslatorPathInput")->GetComponent<InputField>();
    // Saves, checks the alert's text by its translation key and waits until the alert is gone, so
    // that the next key press reaches the dialog beneath it.
    const auto save = [this](const char* said) {
        Tap("SaveSettingsButton");
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(Translate(said))) << said;
        Tap("OkButton");
        WaitUntilClosed<Alert>();
    };
    path->SetText(_dir.filePath("no such folder"));
    save("#gptToolPathNotSaved");
    PressKey(Qt::Key_Escape);
    WaitForDialog<ConfirmKeeping>();
    // Answering no leaves the translation dialog open, so the same input field can take the next
    // path.
    Tap("NoButton");
    WaitUntilClosed<ConfirmKeeping>();
    path->SetText(Tool());
    save("#saveSettingsSuccess");
    EXPECT_EQ(Service()->TranslationGptToolPath(), Tool());
    // The stored path equals the typed one now, so Escape closes the dialog directly, without
    // `ConfirmKeeping`.
    PressKey(Qt::Key_Escape);
    WaitUntilClosed<GptTranslationDialog>();
}

TEST_F(MachineTranslation, ARunGoesOnWhileTheEditorRestartsAndIsShownWaitingUntilItsProcessEnds) {
    StartAs(UserRole::ADMIN);
    Service()->SetTranslationGptToolPath(Tool());
    // A ready glossary means there is no glossary run: the start below makes two episode runs and
    // nothing else.
    Write("glossary.csv", "ru,GE\nБорис,Boris,Персонаж\n");
    // Has to be set before the start, because a process takes its environment when it is created.
    // The delay keeps the runs alive beyond the relaunch.
    qputenv("TALEON_TOOL_LINE_DELAY_MS", "1200");
    Await(Service()->StartTranslate(MY_BOOK_TITLE, MyChapters(),
                                    {GERMAN, "Роман", false, false, QDir::current().filePath("glossary.csv")}));
    // The cache has one line per process, and the restored rows are built from it. Relaunching
    // before both lines are written would lose a row.
    WaitFor("two processes in the cache",
            [] { return Read(TranslationGptProcess::ProcessCacheLog()).count('\n') == 2; });
    Relaunch();
    WaitForScreen<BookScreen>();
    Tap("GptButton");
    WaitForDialog<GptTranslationDialog>();
    WaitFor("the restored rows", [] { return FindAll("ProcessName").size() == 2; });
    // Takes one of the two rows; the checks on the process and its buttons then stay with that row
    // by way of `Owner()`.
    const Ref<GptTranslationItem> row = Find("ProcessName")->GetComponentInParent<GptTranslationItem>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Process()->Type, TranslationGptProcessType::RESTORED);
    // The details of a restored run stay closed until its process has ended.
    EXPECT_FALSE(row->Owner()->FindDescendant("DetailsButton")->GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(Find("StateLoad"));
    EXPECT_FALSE(Find("StateCompleted"));
    EXPECT_TRUE(Shows("<u>TRANSLATION | GE | Moyakniga2 | Moyakniga2_01"));
    Shot("GptTranslationDialogRestored");

    WaitInRealTime("the processes to end", [&] { return row->Process()->IsFinished; });
    Step(SETTLE_SECONDS);
    const Ref<SceneObject> details = row->Owner()->FindDescendant("DetailsButton");
    EXPECT_TRUE(details->GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(row->Owner()->FindDescendant("StateCompleted")->IsActiveSelf());
    Tap(details);
    WaitForDialog<GptTranslationDetails>();
    // The name is cut before its last digit, so the text fits whichever row was picked, _01 or
    // _02.
    EXPECT_TRUE(Shows("Translated Moyakniga2_0")) << VisibleTexts().join(" | ").toStdString();
    EXPECT_TRUE(Shows(Translate("#gptProcessStateFinished")));
    EXPECT_TRUE(QFile::exists(QDir(Folder()).filePath("Moyakniga2_01.ge.xliff")));
}

TEST_F(MachineTranslation, TheChaptersTabTranslatesTheTickedChaptersOrShowsWhyItCannot) {
    StartAs(UserRole::ADMIN);
    const Ref<BookScreen> books = WaitForScreen<BookScreen>();
    WaitFor("the tiles", [&] { return books->BookPanels().size() >= 3; });
    for (const Ref<BookPanel>& panel : books->BookPanels()) {
        if (panel->GetBook()->Id == MY_BOOK) {
            Tap(panel->Owner());
        }
    }
    WaitForScreen<BookDetailScreen>();
    WaitFor("the rows", [] { return FindAll("SeasonText").size() == 2; });
    // Ticks all chapters and fills in the dialog with an automatic glossary and automatic
    // episodes. It runs twice, first without a tool path and then with one, so it must leave
    // nothing to the state of the first attempt.
    const auto start = [this] {
        Tap("pfToTranslateButton");
        Tap("pfSelectAllButton");
        Tap("pfToTranslateStartButton");
        WaitForDialog<OpenTranslationDialog>();
        Tap("ContextInput");
        Type("Роман в поезде");
        Tap("GlossaryAutoToggle");
        Tap("EpisodesAutoCheck");
        Tap("StartButton");
    };
    start();
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows("Путь к утилите 'tessaro' не задан.")) << VisibleTexts().join(" | ").toStdString();
    Tap("OkButton");
    WaitUntilClosed<AlertWithoutButton>();

    Service()->SetTranslationGptToolPath(Tool());
    start();
    WaitUntilClosed<AlertWithoutButton>();
    // One glossary run and two episode runs. The exact count matters, since `all_of` alone would
    // already be true before any run is listed.
    WaitInRealTime("the runs", [] {
        const auto runs = Service()->CurrentProcesses();
        return runs.size() == 3 && std::ranges::all_of(runs, &TranslationGptProcess::IsFinished);
    });
    for (const Ref<TranslationGptProcess>& run : Service()->CurrentProcesses()) {
        EXPECT_TRUE(run->IsSuccess) << run->Name.toStdString() << run->LogText().toStdString();
    }
    // The first language of the list is English.
    EXPECT_TRUE(
        QFile::exists(QDir(ExportFiles::TranslatedBooksPath()).filePath("Moyakniga2_EN/Moyakniga2_02.en.xliff")));
    Tap("GptButton");
    WaitForDialog<GptTranslationDialog>();
    WaitFor("the rows", [] { return FindAll("ProcessName").size() == 3; });
    // Cleaning takes the finished runs out of the service as well as out of the dialog.
    Tap("CleanButton");
    WaitFor("no rows", [] { return FindAll("ProcessName").empty(); });
    EXPECT_TRUE(Service()->CurrentProcesses().isEmpty());
}

TEST_F(MachineTranslation, AGlossaryRunWaitsForItsDetailsToStartTheEpisodesAndSkipsANumberTakenTwice) {
    StartAs(UserRole::ADMIN);
    Service()->SetTranslationGptToolPath(Tool());
    // The second season's first chapter would write the files of the first season's.
    const Ref<Chapter> clash = New<Chapter>();
    // File names carry the episode number but not the season, so season 2, episode 1 would also
    // become Moyakniga2_01.
    clash->BookId = MY_BOOK;
    clash->Title = "Снова в пути";
    clash->Season = 2;
    clash->Serie = 1;
    Await(Get<ChapterService>()->CreateChapter(clash));
    const QList<Ref<Chapter>> chapters = MyChapters();
    ASSERT_EQ(chapters.size(), 3);
    // Automatic glossary without automatic episodes: the episodes are prepared, then held back
    // until someone continues from the details.
    Await(Service()->StartTranslate(MY_BOOK_TITLE, chapters, {GERMAN, "Роман", true, false, {}}));
    WaitInRealTime("the glossary run", [] {
        const auto runs = Service()->CurrentProcesses();
        // Three runs and not four, as the clashing chapter is skipped. Only the last one is
        // checked for its end, because the episodes have not been started.
        return runs.size() == 3 && runs.back()->IsFinished;
    });
    const Ref<TranslationGptProcess> glossary = Service()->CurrentProcesses().back();
    EXPECT_THAT(glossary->LogText().toStdString(),
                HasSubstr("'Снова в пути' (сезон 2) из книги 'Moyakniga2' пропущен"));
    // A held-back episode is listed by the service but hidden, which is why the dialog shows a
    // single row.
    EXPECT_FALSE(Service()->CurrentProcesses().front()->IsVisible);

    Tap("GptButton");
    WaitForDialog<GptTranslationDialog>();
    WaitFor("the glossary's row", [] { return FindAll("ProcessName").size() == 1; });
    Tap("DetailsButton");
    WaitForDialog<GptTranslationDetails>();
    EXPECT_TRUE(Find("ContinueButton")->GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(Shows("Создание глоссария"));
    {
        // Where the desktop opens nothing, each way of the dialog to a file or a folder says so and names it whole.
        NoDesktopOpener desktop;
        // Pairs each button with the path it should name and the message expected, which differs
        // between a file and a folder.
        const struct {
            const char* Button;
            QString Path;
            const char* Message;
        } ways[] = {
            {"OpenGlossaryButton", glossary.As<TranslationGptProcessGlossary>()->GlossaryPath, "#fileNotOpened"},
            {"PathButton", Folder(), "#folderNotOpened"},
            {"LogButton", glossary->OutputLogPath(), "#fileNotOpened"},
        };
        // By keys: Tab rings each way in turn and Return takes it.
        const auto ringed = [](const char* name) { return Find(name)->View().Read<bool>("keyFocus"); };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.Button);
            // At most eight Tabs to reach the button, so a button that never gets the ring fails
            // the assertion below and does not loop forever. The step after each key lets the view
            // show the new focus before it is read.
            for (int i = 0; i < 8 && !ringed(way.Button); ++i) {
                PressKey(Qt::Key_Tab);
                Step();
            }
            ASSERT_TRUE(ringed(way.Button));
            PressKey(Qt::Key_Return);
            WaitForDialog<PathAlert>();
            EXPECT_TRUE(Shows(Translate(way.Message))) << VisibleTexts().join(" | ").toStdString();
            // The path is compared as absolute and with the platform's separators, since the
            // expected one may be relative to the working directory.
            EXPECT_TRUE(Shows(QDir::toNativeSeparators(QFileInfo(way.Path).absoluteFilePath())))
                << VisibleTexts().join(" | ").toStdString();
            // The alert must be gone before the next round, whose keys are meant for the details
            // dialog.
            Get<DialogManager>()->GetDialog<PathAlert>()->Close();
            WaitUntilClosed<PathAlert>();
        }
        EXPECT_EQ(desktop.Opened.size(), 3);
    }
    Tap("ContinueButton");
    WaitUntilClosed<GptTranslationDetails>();
    // Continuing makes the two episodes visible, so the rows grow from one to three.
    WaitFor("the episodes' rows", [] { return FindAll("ProcessName").size() == 3; });
    WaitInRealTime("the episode runs", [] {
        return std::ranges::all_of(Service()->CurrentProcesses(), &TranslationGptProcess::IsFinished);
    });
    EXPECT_TRUE(QFile::exists(QDir(Folder()).filePath("Moyakniga2_02.ge.xliff")));
    EXPECT_TRUE(glossary->IsAfterStarting);
}

TEST_F(MachineTranslation, TheStartDialogSwitchesItsGlossaryModeAndHandsOverItsOptions) {
    StartAs(UserRole::ADMIN);
    // Stays empty until the dialog calls back, so it tells a refused start from an accepted one.
    std::optional<TranslationEpisodeStartInfo> given;
    Dialogs()->ShowModal<OpenTranslationDialog>(
        OpenTranslationDialog::StartCallback([&](const TranslationEpisodeStartInfo& info) { given = info; }));
    WaitForDialog<OpenTranslationDialog>();
    // The dialog opens in folder mode, where the option to start the episodes automatically is not
    // shown.
    EXPECT_FALSE(Find("EpisodesAutoCheck"));
    // The two glossary toggles exclude each other: turning one on turns the other off, and the
    // folder button and the episodes option follow the mode.
    Tap("GlossaryAutoToggle");
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(Find("GlossaryFolderToggle")->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(Find("FolderButton")->GetComponent<Button>()->IsInteractable());
    EXPECT_TRUE(IsReachable(Find("EpisodesAutoCheck")));
    Tap("GlossaryFolderToggle");
    Step(SETTLE_SECONDS);
    EXPECT_FALSE(Find("EpisodesAutoCheck"));
    EXPECT_FALSE(Find("GlossaryAutoToggle")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(Find("FolderButton")->GetComponent<Button>()->IsInteractable());

    // The folder mode needs a glossary path.
    Tap("ContextInput");
    Type("A \"quiet\" train");
    Tap("StartButton");
    WaitForDialog<Alert>();
    EXPECT_TRUE(Shows(Translate("#startTranslateAlert")));
    Tap("OkButton");
    WaitUntilClosed<Alert>();
    // The refused start has not called back, and the dialog is still open with the context typed
    // before.
    EXPECT_FALSE(given);

    Tap("GlossaryAutoToggle");
    Tap("EpisodesAutoCheck");
    Tap("StartButton");
    WaitUntilClosed<OpenTranslationDialog>();
    ASSERT_TRUE(given);
    EXPECT_EQ(given->Lang, 1);
    // The double quotes typed above are taken out of the context: A "quiet" train arrives as A
    // quiet train.
    EXPECT_EQ(given->TranslationContext, "A quiet train");
    EXPECT_TRUE(given->IsAutoGlossary);
    EXPECT_TRUE(given->IsAutoTranslation);
}

/// The records alone, without a run of the tool.
class TranslationRecords : public MachineTranslation {
protected:
    // Makes a record without starting it. The glossary and episode files it names are not created,
    // which matters to a test that does start it.
    static Ref<TranslationGptProcessEpisode> Episode(const QString& name) {
        return New<TranslationGptProcessEpisode>(name, "en", std::nullopt, "g.csv", "e.xliff", "ctx");
    }
};

TEST_F(TranslationRecords, CacheLinesThatParseAreRestoredAndRemovingTakesExactlyTheirLine) {
    TranslationGptProcess::CacheDirectoryInit();
    const QString good = "[4242] [TRANSLATION | EN | Book | Book_01] [taleon_00112233445566778899aabbccddeeff.log]";
    // The first line has the valid form of process number, name and log file in brackets. The
    // other two, one without brackets and one whose number is not a number, are passed over on
    // restoring but stay in the file.
    Write(TranslationGptProcess::ProcessCacheLog(), good + "\nno separator here\n[x] [a] [b.log]\n");
    const QList<Ref<TranslationGptProcess>> restored = TranslationGptProcess::FindRestoredProcesses();
    ASSERT_EQ(restored.size(), 1);
    EXPECT_EQ(restored[0]->Name, "TRANSLATION | EN | Book | Book_01");
    EXPECT_EQ(restored[0].As<TranslationGptProcessRestored>()->PID, 4242);
    EXPECT_EQ(restored[0]->OutputLogFile(), "taleon_00112233445566778899aabbccddeeff.log");

    const Ref<TranslationGptProcessEpisode> first = Episode("TRANSLATION | EN | Book | Book_02");
    const Ref<TranslationGptProcessEpisode> second = Episode("TRANSLATION | EN | Book | Book_03");
    first->SaveProcessInfo(7, "one.log");
    second->SaveProcessInfo(8, "two.log");
    // Without a process number nothing is recorded: no line with none.log appears below, and the
    // record keeps one.log as its output.
    first->SaveProcessInfo(std::nullopt, "none.log");
    Write(TranslationGptProcess::ProcessCachePath() + "/one.log", "x");
    // Refused while the record is unfinished. After `Finish` it succeeds exactly once and deletes
    // the log file too.
    EXPECT_FALSE(first->TryRemove());
    first->Finish(true, false);
    EXPECT_TRUE(first->TryRemove());
    EXPECT_FALSE(first->TryRemove());
    EXPECT_FALSE(QFile::exists(TranslationGptProcess::ProcessCachePath() + "/one.log"));
    // Only the line of process 7 is gone; the lines that could not be parsed and that of process 8
    // stand as before.
    EXPECT_EQ(Read(TranslationGptProcess::ProcessCacheLog()),
              good + "\nno separator here\n[x] [a] [b.log]\n[8] [TRANSLATION | EN | Book | Book_03] [two.log]\n");
    restored[0]->Remove();
    EXPECT_EQ(Read(TranslationGptProcess::ProcessCacheLog()),
              "no separator here\n[x] [a] [b.log]\n[8] [TRANSLATION | EN | Book | Book_03] [two.log]\n");
}

TEST_F(TranslationRecords, ARunThatCannotStartEndsAsFailedSayingWhyAndCanBeRemoved) {
    const QByteArray path = qgetenv("PATH");
    // With `PATH` leading to a folder that does not exist, ts-node cannot be found. The value must
    // be in place before `Start`.
    qputenv("PATH", _dir.filePath("nothing here").toUtf8());
    const Ref<TranslationGptProcessEpisode> record = Episode("TRANSLATION | EN | Book | Book_01");
    record->Start();
    WaitFor("the failed start", [&] { return record->IsFinished; });
    // Put back as soon as the start has failed and before the checks, since later tests in this
    // process need to find the tools.
    qputenv("PATH", path);
    EXPECT_FALSE(record->IsSuccess);
    EXPECT_THAT(record->LogText().toStdString(), HasSubstr("[ERROR] Cannot start ts-node"));
    EXPECT_TRUE(record->TryRemove());
}

TEST_F(TranslationRecords, TheLiveLogKeepsItsLastLinesOnly) {
    const Ref<TranslationGptProcessEpisode> record = Episode("TRANSLATION | EN | Book | Book_01");
    EXPECT_EQ(record->LogText(), TranslationGptProcess::LOG_TAG);
    for (int line = 0; line < 300; ++line) {
        record->WriteLog("line " + QString::number(line));
    }
    // After 300 lines, numbered 0 to 299, the log holds 257 to 299: 43 lines with one line break
    // each. The opening tag has been dropped with the older lines.
    EXPECT_EQ(record->LogText().count('\n'), 43);
    EXPECT_TRUE(record->LogText().startsWith("line 257\n"));
}

TEST_F(TranslationRecords, FollowUpsStartOnceAfterTheGlossaryAndGoWithAGlossaryNeverContinued) {
    // Set directly on the records' static field, as this test starts them without going through
    // the service.
    TranslationGptProcess::TranslationGptToolPath = Tool();
    // The list of episodes is empty, so this glossary run ends in an error of its own.
    const auto glossary =
        New<TranslationGptProcessGlossary>("GLOSSARY | EN | Book", "en", std::nullopt, "g.csv", QStringList(), false);
    const Ref<TranslationGptProcessEpisode> followUp = Episode("TRANSLATION | EN | Book | Book_01");
    glossary->AddAfterProcess(followUp);
    int started = 0;
    glossary->OnAfterStart.Subscribe(this, [&] { ++started; });
    // Before the glossary has ended this does nothing: the follow-up stays hidden and the counter
    // stays at 0.
    glossary->StartAfter();
    EXPECT_FALSE(followUp->IsVisible);
    glossary->Start();
    WaitInRealTime("the glossary run", [&] { return glossary->IsFinished; });
    EXPECT_FALSE(glossary->IsSuccess);
    EXPECT_THAT(glossary->LogText().toStdString(), HasSubstr("[ERROR] Эпизоды не обнаружены!"));
    // The glossary only has to be finished, not successful, for its follow-ups to start by hand.
    // The second call has no effect, so the counter ends at 1.
    glossary->StartAfter();
    glossary->StartAfter();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(followUp->IsVisible);
    WaitInRealTime("the episode run", [&] { return followUp->IsFinished; });
    EXPECT_FALSE(followUp->IsSuccess);
    // The failed glossary run produced no g.csv, so the episode that needs it fails in turn.
    EXPECT_THAT(followUp->LogText().toStdString(), HasSubstr("[WARN] error: no such glossary g.csv"));

    const auto waiting =
        New<TranslationGptProcessGlossary>("GLOSSARY | TR | Book", "tr", std::nullopt, "g.csv", QStringList(), false);
    const Ref<TranslationGptProcessEpisode> neverStarted = Episode("TRANSLATION | TR | Book | Book_01");
    waiting->AddAfterProcess(neverStarted);
    QStringList deleted;
    neverStarted->OnDelete.Subscribe(this, [&](const Ref<TranslationGptProcess>& run) { deleted << run->Name; });
    // Ends the record without running a process, which is enough for `TryRemove` to accept it.
    waiting->Finish(true, false);
    EXPECT_TRUE(waiting->TryRemove());
    // The follow-up was never started, so removing its glossary removes it too and raises its own
    // `OnDelete`.
    EXPECT_THAT(deleted, ElementsAre("TRANSLATION | TR | Book | Book_01"));
}

} // namespace
} // namespace Taleon::Editor
