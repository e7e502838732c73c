#include "editor/script/service/EditorScriptManager.h"

#include "editor/base/api/StoredTexts.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/books/ui/BookScreen.h"
#include "editor/script/service/ChapterEditorService.h"
#include "editor/script/service/ScriptLocalStorage.h"
#include "editor/support/EditorTest.h"
#include "support/HeldPool.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace Taleon::Editor {
namespace {

constexpr int CHAPTER = 101; // The first chapter of "The Lighthouse".
constexpr int OTHER_CHAPTER = 102;

class ScriptManager : public EditorTest {
protected:
    void SetUp() override { StartAs(UserRole::ADMIN); }

    static Ref<EditorScriptManager> Manager() { return Get<EditorScriptManager>(); }

    void Open(int chapterId, ChapterEditorSettings settings = {}) {
        Manager()->InitCurrentContext(chapterId, std::move(settings));
        Await(Manager()->Load());
    }

    /// Saves a text as another user would, on top of whatever is the latest.
    void SaveAsAnotherUser(const QString& text) {
        const auto latest =
            PostEditorApi("scripts/currentSnapshot", EditorToken(UserRole::REVIEWER), {{"chapterId", CHAPTER}})
                .Parsed();
        PostEditorApi("scripts/save", EditorToken(UserRole::REVIEWER),
                      {{"chapterId", CHAPTER},
                       {"prevHistoryId", latest.at("id")},
                       {"prevIndex", latest.at("index")},
                       {"text", text.toStdString()},
                       {"description", "theirs"}});
    }
};

TEST_F(ScriptManager, CarriesAHugeChapterThroughSaveDraftAndLoadWhole) {
    // Megabytes through a sanitized stand-in: on a busy machine one request may take longer in real time than the
    // clock is usually held for it, and the client's timeout must not end it.
    SetPatience(120);
    struct Case {
        const char* Name;
        QString Text;
    };
    // As long as the server takes a script: 4 MB of UTF-8.
    QString wide;
    for (qsizetype line = 0, bytes = 0;; ++line) {
        const QString row = QString("@anna Строка %1 ").arg(line) + QString(200, u'ж') + " // комментарий\n";
        bytes += row.toUtf8().size();
        if (bytes > 4 * 1024 * 1024) {
            break;
        }
        wide += row;
    }
    QString tall;
    for (int line = 0; line < 100000; ++line) {
        tall += line % 1000 == 0 ? QString("*label l%1\n").arg(line) : QString("Line %1\n").arg(line);
    }
    const Case cases[] = {{"4 MB", wide}, {"100,000 lines", tall}};
    for (const Case& c : cases) {
        Open(CHAPTER);
        Manager()->UpdateText(c.Text);
        Manager()->SaveOnDirty();
        EXPECT_EQ(Get<ScriptLocalStorage>()->Load(CHAPTER)->Text, c.Text) << c.Name;
        EXPECT_EQ(Manager()->ClearComments(c.Text).count(u'\n'), c.Text.count(u'\n') + 1) << c.Name;
        EXPECT_FALSE(Await(Manager()->Save(c.Name))) << c.Name;
        EXPECT_FALSE(Manager()->Modified()) << c.Name;
        Open(OTHER_CHAPTER);
        Open(CHAPTER);
        EXPECT_EQ(Manager()->Text(), c.Text) << c.Name;
    }
}

TEST_F(ScriptManager, BringsTypedTextBackAfterAKillAsModifiedWithoutAsking) {
    Open(CHAPTER);
    const QString typed = Manager()->Text() + "\nThe keeper lit the lamp.";
    Manager()->UpdateText(typed);
    Step(EditorScriptManager::CHECK_INTERVAL + 1);
    EXPECT_FALSE(Manager()->Dirty());
    // An unpublished chapter is its author's alone.
    const QFileInfo draft(Get<ScriptLocalStorage>()->ResolveFilePath(CHAPTER));
    EXPECT_EQ(draft.permissions() & ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(QFileInfo(draft.path()).permissions() &
                  ~QFile::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    Relaunch();
    WaitForScreen<BookScreen>();
    Open(CHAPTER);
    EXPECT_EQ(Manager()->Text(), typed);
    EXPECT_TRUE(Manager()->Modified());
    EXPECT_FALSE(HasDialog<ScriptConflictDialog>());
}

TEST_F(ScriptManager, AsksAboutADraftOfAnotherSnapshotNamingItsAuthorAndTime) {
    Open(CHAPTER);
    ScriptSnapshot draft = *Manager()->Snapshot();
    draft.Text = "*label mine";
    Get<ScriptLocalStorage>()->Save(CHAPTER, draft);
    Server().Answer("editor-api/scripts/currentSnapshot",
                    {{"id", 999}, {"index", 7}, {"text", "*label theirs"}, {"saveTime", 1709820309}});

    Manager()->InitCurrentContext(CHAPTER, {});
    const Task<> loading = Manager()->Load();
    WaitForDialog<ScriptConflictDialog>();
    // An unnamed author is named in the editor's language.
    EXPECT_FALSE(Translate("#unknownAuthor").startsWith('#'));
    EXPECT_TRUE(Shows(Translate("#unknownAuthor")));
    EXPECT_TRUE(Shows("03/07/2024 14:05:09"));
    Tap("NoButton");
    Await(loading);
    EXPECT_EQ(Manager()->Text(), "*label mine");
    EXPECT_TRUE(Manager()->Modified());
}

TEST_F(ScriptManager, SavesTheNextVersionAndStoresAConflictingSave) {
    Open(CHAPTER);
    const int version = Manager()->VersionIndex();
    Manager()->UpdateText("*label first");
    EXPECT_FALSE(Await(Manager()->Save("one")));
    EXPECT_EQ(Manager()->VersionIndex(), version + 1);
    EXPECT_FALSE(Manager()->Modified());

    SaveAsAnotherUser("*label theirs");
    Manager()->UpdateText("*label mine");
    EXPECT_TRUE(Await(Manager()->Save("two")));
    EXPECT_EQ(Manager()->VersionIndex(), version + 3);
    EXPECT_EQ(Manager()->Text(), "*label mine");
    EXPECT_EQ(Server().Last("editor-api/scripts/save").Param("prevIndex"), QString::number(version + 1));
}

TEST_F(ScriptManager, KeepsTextTypedWhileASaveIsOut) {
    Open(CHAPTER);
    const int version = Manager()->VersionIndex();
    Manager()->UpdateText("*label sent");
    const Task<bool> saving = Manager()->Save("one");
    Manager()->UpdateText("*label typed meanwhile");
    Await(saving);
    EXPECT_EQ(Manager()->Text(), "*label typed meanwhile");
    EXPECT_EQ(Manager()->VersionIndex(), version + 1);
    EXPECT_TRUE(Manager()->Modified());
    EXPECT_TRUE(Manager()->Dirty());
}

// Whatever an author can write is saved, and comes back on opening the chapter again, character for character.
TEST_F(ScriptManager, EveryCharacterComesBackFromTheServerAsItWasSaved) {
    const QString bom(QChar(0xFEFF));
    QString controls = "@hero ";
    for (char16_t c = 1; c < 0x20; ++c) {
        controls += QChar(c == u'\n' ? u' ' : c);
    }
    const QStringList texts{
        QString("@hero Hi") + QChar(0) + "there\n@hero The rest.\n",
        controls + QChar(0x7F),
        QString::fromUtf8(
            "@hero \xF0\x9F\x8C\x8A e\xCC\x81 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"),
        bom + "@hero Hi\n" + bom,
        "@hero One\r\n@hero Two\rThree\r\n",
    };
    for (const QString& text : texts) {
        Open(CHAPTER);
        Manager()->UpdateText(text);
        Await(Manager()->Save("every character"));
        EXPECT_FALSE(Manager()->Modified());
        Open(CHAPTER);
        EXPECT_EQ(Manager()->Text(), text) << text.toStdString();
    }
}

// A text that the server did not store as it was sent, refused, or that could not cross whole, is not called saved:
// it stays modified, with its draft, and the author is told why.
TEST_F(ScriptManager, CallsATextSavedOnlyWhenTheServerHoldsWhatWasSent) {
    QString tooManyTokens = "@hero Hi\n*x";
    for (int i = 0; i < 2'000; ++i) {
        tooManyTokens += " a";
    }
    struct Case {
        const char* Name;
        QString Text;
        std::optional<StandIn::Json> Answer; ///< In place of the server's own.
        QString Key;
        OrderedMap<QString, QString> Fill;
    };
    const std::vector<Case> cases{
        {"a stored text cut short",
         "@hero Hi\n@hero there",
         StandIn::Json{{"conflicting", false}, {"current", {{"id", 900}, {"index", 77}, {"text", "@hero Hi"}}}},
         "#chapterNotStored",
         {{"stored", "8"}, {"sent", "20"}}},
        {"a stored text with a character changed",
         "@hero Hi\n@hero there",
         StandIn::Json{{"conflicting", false},
                       {"current", {{"id", 900}, {"index", 77}, {"text", "@hero Hi\n@hero th?re"}}}},
         "#chapterNotStored",
         {{"stored", "20"}, {"sent", "20"}}},
        {"a line the game does not read",
         tooManyTokens,
         std::nullopt,
         "#chapterRefused",
         {{"reason", "line 2 holds more tokens than the game reads in a line: at most 2000"}}},
        {"half of a surrogate pair",
         QString("@hero Hi\n@hero ") + QChar(0xD83C) + "!",
         std::nullopt,
         "#chapterCharacterNotStorable",
         {{"line", "2"}, {"character", "U+D83C"}}},
    };
    Allow("EditorApiClient request error");
    Allow("Api Request error");
    for (const Case& test : cases) {
        Open(CHAPTER);
        const int version = Manager()->VersionIndex();
        if (test.Answer) {
            Server().Answer("editor-api/scripts/save", *test.Answer, 1);
        }
        Manager()->UpdateText(test.Text);
        const int sent = Server().Count("editor-api/scripts/save");
        try {
            Await(Manager()->Save("mine"));
            ADD_FAILURE() << test.Name << ": called saved";
        } catch (const ScriptNotSaved& failure) {
            EXPECT_EQ(failure.Key, test.Key) << test.Name;
            EXPECT_EQ(failure.Fill, test.Fill) << test.Name;
        }
        EXPECT_EQ(Server().Count("editor-api/scripts/save"),
                  sent + (test.Key == "#chapterCharacterNotStorable" ? 0 : 1))
            << test.Name;
        EXPECT_TRUE(Manager()->Modified()) << test.Name;
        EXPECT_EQ(Manager()->Text(), test.Text) << test.Name;
        // What the server holds is the snapshot that the next save follows on from.
        EXPECT_EQ(Manager()->VersionIndex(), test.Answer ? 77 : version) << test.Name;
        Manager()->SaveOnDirty();
        const Ref<ScriptSnapshot> draft = Get<ScriptLocalStorage>()->Load(CHAPTER);
        ASSERT_TRUE(draft) << test.Name;
        // The draft is UTF-8 as well: the half pair that the author is told about is a "?" in it.
        EXPECT_EQ(draft->Text, QString(test.Text).replace(QChar(0xD83C), u'?')) << test.Name;
        Manager()->DeleteLocal();
    }
}

TEST_F(ScriptManager, StartsEachChapterAfreshAndWritesDraftsOnlyWhenEditable) {
    Open(CHAPTER);
    Manager()->UpdateText("*label typed");
    const auto revision = New<ScriptRevision>();
    revision->Text = "*label published";
    revision->Index = 4;
    Open(OTHER_CHAPTER, ChapterEditorSettings::ViewRevision(revision));
    EXPECT_FALSE(Manager()->Modified());
    EXPECT_TRUE(Manager()->Readonly());
    EXPECT_EQ(Manager()->Text(), "*label published");
    EXPECT_EQ(Manager()->VersionIndex(), 4);
    EXPECT_THROW(Manager()->UpdateText("x"), InvalidOperationException);
    Step(EditorScriptManager::CHECK_INTERVAL + 1);
    EXPECT_FALSE(Get<ScriptLocalStorage>()->Load(OTHER_CHAPTER));
    EXPECT_FALSE(Get<ScriptLocalStorage>()->Load(CHAPTER));
}

TEST_F(ScriptManager, OpensEmptyOnlyForANullAnswer) {
    Server().Answer("editor-api/scripts/currentSnapshot", nullptr, 1);
    Open(CHAPTER);
    EXPECT_EQ(Manager()->Text(), "");
    EXPECT_EQ(Manager()->Snapshot()->Id, 0);

    Server().Answer("editor-api/scripts/currentSnapshot", {{"id", "not a number"}}, 1);
    Manager()->InitCurrentContext(CHAPTER, {});
    Allow("EditorApiClient request error");
    EXPECT_ANY_THROW(Await(Manager()->Load()));
}

// A published revision reaches readers only while the chapter itself is published: a new chapter stays a draft, and
// both the question before and the alert after say so and where it is published; once the chapter is, they say that
// readers get the revision.
TEST_F(ScriptManager, PublishesAndSaysWhetherReadersGetIt) {
    const StandIn::Reply created = PostEditorApi(
        "chapters/create", EditorToken(UserRole::ADMIN),
        {{"bookId", 1}, {"title", "The Keeper"}, {"summary", "New"}, {"season", 1}, {"serie", 9}, {"priceType", 0}});
    ASSERT_EQ(created.Status, 200) << created.Body.toStdString();
    const int chapter = created.Parsed().at("id");
    const auto publishChapter = [this, chapter] {
        ASSERT_EQ(
            PostEditorApi("chapters/publish", EditorToken(UserRole::ADMIN), {{"bookId", 1}, {"chapterId", chapter}})
                .Parsed(),
            true);
    };
    const Substitutions where{{"description", Translate("#eChapterDescription")},
                              {"publish", Translate("#openAccess")}};
    struct Case {
        const char* Name;
        std::function<void()> Before;
        QString Asked;
        QString Said;
    };
    const Case cases[] = {
        {"a new chapter", [] {}, Translate("#publishConfirmChapterDraft", where),
         Translate("#publishOKChapterDraft", where)},
        {"its status unread", [this] { Server().Fail("editor-api/chapters/getById", 501, 2); },
         Translate("#publishConfirmChapterUnknown", where), Translate("#publishOKChapterUnknown", where)},
        {"the chapter published", publishChapter, Translate("#publishConfirm"), Translate("#publishOK")},
    };
    Allow("Api Request error");
    Allow("EditorApiClient request error");
    int published = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Open(chapter);
        Manager()->UpdateText("*label l" + QString::number(published));
        Await(Manager()->Save("for readers"));
        test.Before();
        EXPECT_EQ(Await(Manager()->PublishQuestion()), test.Asked);
        bool closed = false;
        Manager()->Publish("for readers", 1, [&closed] { closed = true; });
        WaitForDialog<Alert>();
        EXPECT_TRUE(Shows(test.Said));
        Shot(QString("Published, ") + test.Name);
        Tap("OkButton");
        WaitUntilClosed<Alert>();
        EXPECT_TRUE(closed);
        EXPECT_EQ(Server().Count("editor-api/scripts/publish"), ++published);
    }
}

// A publication whose description comes back otherwise is not said to be done: it fails as a request does.
TEST_F(ScriptManager, APublicationWhoseDescriptionIsNotStoredIsNotSaidToBeDone) {
    Open(CHAPTER);
    Manager()->UpdateText("*label published now");
    Await(Manager()->Save("for readers"));
    Server().Answer("editor-api/scripts/publish", {{"id", 5}, {"index", 2}, {"description", "for read"}}, 1);
    bool closed = false;
    EXPECT_THROW(Await(Manager()->Publish("for readers", 1, [&closed] { closed = true; })), TextNotStored);
    EXPECT_FALSE(HasDialog<Alert>());
    EXPECT_FALSE(closed);
}

// Between the save and the confirmed publication another author saves: what the administrator saved and checked is
// named, nothing is published, and the alert says who saved after.
TEST_F(ScriptManager, RefusesToPublishWhatSomeoneSavedAfterAndSaysWho) {
    Open(CHAPTER);
    Manager()->UpdateText("*label checked");
    Await(Manager()->Save("mine"));
    const int saved = Manager()->Snapshot()->Id;
    SaveAsAnotherUser("*label theirs");
    const auto published = [this] {
        return PostEditorApi("scripts/currentRevision", EditorToken(UserRole::ADMIN), {{"chapterId", CHAPTER}})
            .Parsed()
            .value("id", 0);
    };
    const int before = published();
    bool closed = false;
    Allow("EditorApiClient request error");
    Manager()->Publish("for readers", 1, [&closed] { closed = true; });
    WaitForDialog<Alert>();
    EXPECT_EQ(Server().Last("editor-api/scripts/publish").Param("snapshotId"), QString::number(saved));
    EXPECT_TRUE(Shows("Roman Reviewer"));
    EXPECT_FALSE(Shows(Translate("#publishOK")));
    Tap("OkButton");
    EXPECT_TRUE(closed);
    EXPECT_EQ(published(), before);
}

TEST_F(ScriptManager, SendsTheScriptsProductsAndCutscenesWithASave) {
    const QString script = "*saveCutscene name=bSea group=\"Shore\" shown=\"gull\"\n"
                           "*choice Buy?\n*option Yes | price=5 product=\"ABCoins\"\n*option No\n*end\n";
    // It names no predecessor, so over the chapter's seeded snapshot it is stored as conflicting.
    EXPECT_TRUE(Await(Manager()->SaveWithoutContext("import", script, OTHER_CHAPTER)));
    const auto sent = Server().Last("editor-api/scripts/save");
    EXPECT_EQ(sent.Param("prevHistoryId"), "0");
    EXPECT_EQ(sent.Param("prevIndex"), "0");
    EXPECT_EQ(sent.Param("productsGroup"), R"({"products":{"abCoins":5},"items":{"abCoins":"Yes"}})");
    EXPECT_EQ(sent.Param("cutsceneGroup"), R"({"cutscenes":{"shore":["bSea^gull"]}})");
    EXPECT_EQ(sent.Param("text"), script);
}

TEST_F(ScriptManager, TriesAFailedDraftWriteAgainAtTheNextCheck) {
    Open(CHAPTER);
    const QString draft = Get<ScriptLocalStorage>()->ResolveFilePath(CHAPTER);
    ASSERT_TRUE(QDir().mkpath(draft)); // A folder where the file should be makes the write fail.
    Allow("the local draft could not be written");
    Manager()->UpdateText("*label kept");
    Step(EditorScriptManager::CHECK_INTERVAL + 1);
    EXPECT_TRUE(Manager()->Dirty());

    ASSERT_TRUE(QDir(draft).removeRecursively());
    Step(EditorScriptManager::CHECK_INTERVAL + 1);
    EXPECT_FALSE(Manager()->Dirty());
    EXPECT_EQ(Get<ScriptLocalStorage>()->Load(CHAPTER)->Text, "*label kept");
}

// A long chapter's draft is made and written on a pool thread; one that is slow to run never lands over what was
// written or deleted after it was asked for, as at quitting or after a save.
TEST_F(ScriptManager, ADraftWrittenLateNeverLandsOverANewerTextOrADeletion) {
    const auto storage = Get<ScriptLocalStorage>();
    ScriptSnapshot older;
    older.Text = "*label older";
    ScriptSnapshot newer;
    newer.Text = "*label newer";
    Task<> late;
    {
        const HeldPool held;
        late = storage->SaveInBackground(CHAPTER, older);
        storage->Save(CHAPTER, newer);
    }
    Await(late);
    EXPECT_EQ(storage->Load(CHAPTER)->Text, newer.Text);
    {
        const HeldPool held;
        late = storage->SaveInBackground(CHAPTER, older);
        storage->Delete(CHAPTER);
    }
    Await(late);
    EXPECT_EQ(storage->Load(CHAPTER), nullptr);

    // Nor does one chapter's write hold back another's.
    Task<> other;
    {
        const HeldPool held;
        late = storage->SaveInBackground(CHAPTER, older);
        other = storage->SaveInBackground(OTHER_CHAPTER, newer);
        storage->Save(CHAPTER, newer);
    }
    Await(late);
    Await(other);
    EXPECT_EQ(storage->Load(CHAPTER)->Text, newer.Text);
    EXPECT_EQ(storage->Load(OTHER_CHAPTER)->Text, newer.Text);
}

TEST_F(ScriptManager, BlanksLinesThatOnlyHoldAComment) {
    const QString script = "Hello // a greeting\n// just a note\n*label a // where we go\n\"quoted // text\"";
    EXPECT_EQ(Manager()->ClearComments(script), "Hello // a greeting\n\n*label a // where we go\n\"quoted // text\"\n");
}

} // namespace
} // namespace Taleon::Editor
