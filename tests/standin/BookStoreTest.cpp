#include "standin/StandInTest.h"
#include "support/Paths.h"

#include <QFile>
#include <latch>
#include <thread>

namespace Taleon {
namespace {

class StandInBookStore : public StandInTest {
protected:
    static constexpr int DRAFT_BOOK = 20;
    static constexpr int DRAFT_CHAPTER = 2001;
    static constexpr int AURORA = 2;

    // Calls the same paths as the fixture's plain Call but names an administrator as the caller,
    // so that a test can set the two answers side by side.
    Json AsAdmin(const QString& path, const Json& params = Json::object()) {
        return _server.Call(path, params, StandIn::ADMIN);
    }

    // Keeps the order and any repeats of the packs, so a count of 1 also shows that a book is not
    // listed twice.
    static std::vector<int> BookIds(const Json& packs) {
        std::vector<int> ids;
        for (const Json& pack : packs) {
            ids.push_back(pack["book"]["id"]);
        }
        return ids;
    }

    /// The editor's seed books that are not released, so that a book added to the seed needs no change here.
    static std::ptrdiff_t SeededDrafts() {
        // A seed that cannot be opened reads as empty text, which Json::parse refuses with an
        // exception: the test then fails instead of counting no drafts.
        QFile seed(SourcePath("content/server/editor-books.json"));
        seed.open(QIODevice::ReadOnly);
        const Json books = Json::parse(seed.readAll().toStdString()).at("books");
        // A book without a status counts as a draft, as one with status 0 does.
        return std::ranges::count_if(books, [](const Json& book) { return book.value("status", 0) == 0; });
    }
};

TEST_F(StandInBookStore, TheEditorsSeedBooksAreDraftsThatOnlyAdministratorsRead) {
    const std::vector<int> released = BookIds(Call("books/released"));
    const std::vector<int> all = BookIds(AsAdmin("books/all"));
    EXPECT_EQ(std::ranges::count(released, DRAFT_BOOK), 0);
    EXPECT_EQ(std::ranges::count(all, DRAFT_BOOK), 1);
    // At least two drafts are needed for the sum below to tell the two lists apart; with none,
    // equal lists would pass.
    EXPECT_GE(SeededDrafts(), 2);
    // The administrator's list is the released books plus the seed's drafts and nothing else: with
    // 6 released and 2 drafts it has to hold 8.
    EXPECT_EQ(std::ssize(all), std::ssize(released) + SeededDrafts());

    const Json draft = AsAdmin("scripts/getScriptByDraft", {{"chapterId", DRAFT_CHAPTER}, {"useDraft", "True"}});
    EXPECT_NE(draft["script"].get<std::string>().find("@gardener =| Every morning."), std::string::npos);
    EXPECT_THROW(Call("scripts/getScriptByDraft", {{"chapterId", DRAFT_CHAPTER}}), std::runtime_error);

    // Being an administrator is not enough to see a draft cast: without useDraft the answer is the
    // released one, which is empty here, and with it the two draft characters come.
    EXPECT_EQ(AsAdmin("characters/byBook", {{"bookId", DRAFT_BOOK}}).size(), 0) << "a cast that was never released";
    EXPECT_EQ(AsAdmin("characters/byBook", {{"bookId", DRAFT_BOOK}, {"useDraft", "True"}}).size(), 2);
}

TEST_F(StandInBookStore, ShelvesChartsAndTheLibraryLeaveOutAReleasedBookWithoutChapters) {
    // Takes only the chapters away, so the book drops off the pages for having none and not for
    // being unreleased.
    _server.PatchBooks({{"id", AURORA}, {"chapters", Json::array()}});
    std::vector<int> shown;
    const Json home = Call("bookCatalog/getHomePage", {{"lang", 1}});
    for (const Json& banner : home["banners"]) {
        // Banners carry the book's id as text, while shelves and charts carry it as a number.
        shown.push_back(std::stoi(banner["id"].get<std::string>()));
    }
    // Both pages are lists of shelves with books, so one walk serves them. The braces hold copies,
    // which keeps the genres alive after the temporary answer that they came from is gone.
    for (const Json& page : {home["bookBlocks"], Call("bookCatalog/getLibraryPage", {{"lang", 1}})["genres"]}) {
        for (const Json& shelf : page) {
            for (const Json& book : shelf["books"]) {
                shown.push_back(book["id"]);
            }
        }
    }
    const Json charts = Call("bookCatalog/getTopMonth", {{"lang", 1}});
    for (const Json& entry : charts["topBookRatingList"]) {
        shown.push_back(entry["bookId"]);
    }
    // Guards the checks for absence: if the pages came back empty, those would pass without
    // proving anything.
    EXPECT_TRUE(std::ranges::count(shown, BOOK) > 0) << "a book with chapters is on show";
    EXPECT_EQ(std::ranges::count(shown, AURORA), 0);
    const std::vector<int> released = BookIds(Call("books/released"));
    // Each of these has to be in the released list first, which leaves the lack of chapters as the
    // reason for its absence from the pages.
    for (const int seeded : {22, 23, 24}) {
        EXPECT_EQ(std::ranges::count(released, seeded), 1) << "the seed's released book " << seeded;
        EXPECT_EQ(std::ranges::count(shown, seeded), 0) << "the seed's book without chapters " << seeded;
    }
}

TEST_F(StandInBookStore, TheGameReadsTheReleasedCastAndTheSeasonsOfTheStore) {
    const Json cast = Call("characters/byBook", {{"bookId", AURORA}});
    ASSERT_EQ(cast.size(), 2);
    EXPECT_EQ(cast[0]["name"], "hero");
    EXPECT_EQ(cast[0]["released"], true);

    const Json packs = Call("books/released");
    const auto aurora = std::ranges::find_if(packs, [](const Json& pack) { return pack["book"]["id"] == AURORA; });
    // Stops the test here when the book is missing, since the iterator is dereferenced next.
    ASSERT_NE(aurora, packs.end());
    EXPECT_EQ((*aurora)["chapters"][1]["season"], 1);
    EXPECT_EQ((*aurora)["chapters"][1]["serie"], 2);
}

TEST_F(StandInBookStore, AnOverrideSeedsItsBookAgainAndARestartKeepsTheStore) {
    _server.SetScript(5001, "@author Rewritten.\n");
    EXPECT_EQ(CallBook("scripts/getScriptByDraft", {{"chapterId", 5001}})["script"], "@author Rewritten.\n");

    _server.Restart();
    EXPECT_EQ(CallBook("scripts/getScriptByDraft", {{"chapterId", 5001}})["script"], "@author Rewritten.\n");
    // Expects this title in the last pack, so the check depends on the order of the list as well
    // as on its content.
    EXPECT_EQ(Call("books/released").back()["book"]["title"], "Pier");
}

// However many readers come at once after a write, the game's list of books is built once for it: the others wait for
// that list and read the same books.
TEST_F(StandInBookStore, ReadersThatComeTogetherAfterAWriteBuildTheBookListOnce) {
    constexpr int READERS = 32;
    const std::string token = VeteranToken();
    // The count runs on from earlier builds, so the test compares it before and after instead of
    // expecting a fixed number.
    const auto built = [&] { return _server.Send("POST", "/test/bookListsBuilt").Parsed().get<int>(); };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // This is the write that makes the list stale. The value differs in each round, 1, 2 and
        // then 3, so no round repeats the write before it.
        _server.SetKeys(round + 1);
        const int before = built();
        // Sized before any thread starts: each thread writes to its own element and the vector
        // never moves them, so no lock is needed.
        std::vector<StandIn::Reply> replies(READERS);
        std::latch start(READERS);
        std::vector<std::thread> readers;
        for (StandIn::Reply& reply : replies) {
            readers.emplace_back([&] {
                // Holds each thread until all 32 have arrived, so that their requests go out
                // together. The latch's count has to equal the number of threads, or they would
                // wait forever.
                start.arrive_and_wait();
                reply = Post("books/all", {}, token);
            });
        }
        for (std::thread& reader : readers) {
            reader.join();
        }
        // Read only after every thread is joined, when all replies are in place and no build can
        // still be running for them.
        EXPECT_EQ(built() - before, 1);
        for (const StandIn::Reply& reply : replies) {
            EXPECT_EQ(reply.Status, 200);
            EXPECT_EQ(reply.Body, replies.front().Body);
        }
    }
}

// After a write, readers patch the list that they had with what the write changed: a chapter's scripts, or a book and
// its chapters. After every kind of change, the patched list reads as the one that a server started afresh reads.
TEST_F(StandInBookStore, AListPatchedAfterEachWriteReadsAsOneReadAfresh) {
    // One login serves the whole test, so this token also has to stay good through the restarts
    // below.
    const std::string token =
        _server.Send("POST", "/editor-api/auth/login", {{"login", "admin"}, {"password", "admin"}})
            .Parsed()["accessToken"];
    const QByteArray admin = "Authorization: Bearer " + QByteArray::fromStdString(token) + "\r\n";
    const auto editor = [&](const QByteArray& path, const Json& params) {
        return _server.Send("POST", "/editor-api/" + path, params, admin).Parsed();
    };
    // Saves a script with one cutscene whose name is made from the group, so "Dock" can be looked
    // for later as "bDock". Returns the id of the saved snapshot, which publishing asks for.
    const auto save = [&](int chapter, const std::string& group) {
        return editor("scripts/save",
                      {{"chapterId", chapter},
                       {"text", "*saveCutscene name=b" + group + " group=" + group + " shown=\"lamp\"\n"},
                       {"prevHistoryId", 0},
                       {"prevIndex", 0}})["current"]["id"]
            .get<int>();
    };
    const Json drafts = {{"useDraft", "True"}};
    // Joins the book list and the cutscenes into one text, so a single comparison covers both,
    // down to the order of their entries.
    const auto read = [&] {
        return AsAdmin("books/all", drafts).dump() + AsAdmin("scripts/getAvailableCutscenes", drafts).dump();
    };
    // The patched text has to be taken before the restart, which leaves the server without a list
    // and makes the second read build it from the store.
    const auto readsAsAfresh = [&] {
        const std::string patched = read();
        _server.Restart();
        EXPECT_EQ(read(), patched);
    };
    // Gives the server a list to patch. Without a read before the write, the next one would build
    // the list afresh and the comparison would prove nothing.
    read();
    const int chapter = editor(
        "chapters/create", {{"bookId", BOOK}, {"title", "Dock"}, {"season", 1}, {"serie", 0}, {"priceType", 0}})["id"];
    read();
    const int snapshot = save(chapter, "Dock");
    readsAsAfresh();
    EXPECT_NE(read().find("bDock"), std::string::npos);

    // The draft chapter's published script goes before the one saved over it.
    save(DRAFT_CHAPTER, "Garden");
    read();
    const Json published = editor(
        "scripts/publish", {{"chapterId", chapter}, {"bookId", BOOK}, {"snapshotId", snapshot}, {"engineVersion", 1}});
    EXPECT_TRUE(published.is_object() && published.contains("id")) << published.dump();
    readsAsAfresh();
    EXPECT_EQ(read().find("bGarden"), std::string::npos);

    EXPECT_EQ(editor("chapters/delete", {{"chapterId", chapter}, {"bookId", BOOK}}), true);
    readsAsAfresh();
    // A patch has to take entries away as well as add them: the cutscene of the deleted chapter is
    // gone.
    EXPECT_EQ(read().find("bDock"), std::string::npos);
}

} // namespace
} // namespace Taleon
