/*
 * Checks how reading progress moves between the server and the caches of the progress service, and
 * how a chapter's shortfall is worked out from the price, the balance and the progress record.
 * Calls made through the service change its caches, while those made straight through the API
 * client do not, so the tests copy the answer over or reload before they look. One test walks a
 * chapter from reading to award, and the others cover failed saves, old books and prices.
 */
#include "game/player/service/ProgressService.h"
#include "core/api/ApiException.h"
#include "game/GameServicesTest.h"
#include "game/books/model/BookOffer.h"
#include "game/books/service/BookService.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/service/PlayerService.h"
#include "game/story/api/CharactersEndpoint.h"
#include "game/story/api/ScriptEndpoint.h"
#include "game/story/cutscene/CutsceneService.h"

namespace Taleon {

namespace {

constexpr int BOOK = 1;

class Progress : public GameServicesTest {
protected:
    /// Opens the book's current chapter and caches its progress.
    Ref<ReadChapterResponse> Read() {
        const auto read = Await(Get<GameApiClient>()->Progress()->Read(BOOK, false));
        // The endpoint is called directly, so its answer reaches the caches only through these two
        // updates. Later lookups of the chapter's progress depend on them.
        Get<ProgressService>()->UpdateBookProgress(read->BookProgress);
        Get<ProgressService>()->UpdateChapterProgress(read->ChapterProgress);
        return read;
    }
};

TEST_F(Progress, AChapterIsReadSavedFinishedAndAwarded) {
    StartServices();
    const auto api = Get<GameApiClient>();
    const auto progress = Get<ProgressService>();
    EXPECT_FALSE(progress->HasAnyProgress());
    // Start-up asks for progress without the story states; a state is fetched later, book by book.
    EXPECT_EQ(SentTo("progress/getProgress"), "withoutState=True");

    const int chapterId = Read()->NextChapter->Id;
    EXPECT_EQ(chapterId, progress->GetCurrentChapter(BOOK)->Id);
    EXPECT_FALSE(Await(api->Script()->GetScriptByDraft(chapterId, false)).isEmpty());
    EXPECT_FALSE(Await(api->Characters()->GetCharactersByBook(BOOK, false)).empty());

    const auto state = New<StoryState>();
    // Letters beyond ASCII, spaces and a plus are what form encoding can spoil. The name is
    // compared again after it has been to the server and back.
    state->HeroName = "Аня + Co";
    // The cutscene group is given as "Park" but sent as "park", and it is under the lower-case
    // name that the server gives it back at the end.
    Await(progress->UpdateChapterProgress(BOOK, chapterId, 12, state, {{"Park", {"park^lamp"}}}));
    EXPECT_EQ(Server().Last("progress/update").Param("cutscenes"), R"({"cutscenes":{"park":["park^lamp"]}})");
    EXPECT_EQ(progress->FindChapterProgress(chapterId)->CurrentStep, 12);
    // Empties the cached states, so that the hero's name checked below has to come from the
    // server.
    progress->ClearStates();
    Await(progress->UpdateBookProgressById(BOOK));
    EXPECT_EQ(progress->FindBookProgress(BOOK)->StoryState->HeroName, state->HeroName);

    EXPECT_EQ(Await(api->Progress()->FinishChapter(BOOK, chapterId, false, state, {}))->Award, 2);
    // With no cutscenes the parameter is still sent, as an empty object.
    EXPECT_EQ(Server().Last("progress/finish").Param("cutscenes"), R"({"cutscenes":{}})");
    EXPECT_EQ(Server().Last("progress/finish").Param("chapterId"), QString::number(chapterId));
    // The starting 50 diamonds and the award of 2.
    EXPECT_EQ(Await(api->Progress()->TakeChapterAward(BOOK, chapterId, false, 0, false))->DiamondCount, 52);
    // The whole body is compared, so the order of the parameters and the capitalised booleans
    // count too.
    EXPECT_EQ(SentTo("progress/takeAward"), "bookId=1&chapterId=101&isDouble=False&adRequestId=0&dummy=False");
    Await(progress->RateChapter(BOOK, chapterId, 5));
    EXPECT_EQ(progress->FindChapterProgress(chapterId)->Rating, 5);

    // Finishing and taking the award went through the API client and passed the caches by. Only
    // this reload lets the service know of a completed chapter.
    Await(progress->Init());
    EXPECT_TRUE(progress->HasAnyProgress() && progress->HasAnyCompletedChapter());
    EXPECT_EQ(progress->GetReadedChaptersCount(), 1);
    EXPECT_EQ(Read()->NextChapter->Index, 2);
    EXPECT_EQ(progress->GetCurrentChapter(BOOK)->Index, 2);
    EXPECT_EQ(Await(Get<CutsceneService>()->GetByPlayerAndBook(BOOK)).at(0).GetAllCutsceneNames(), QStringList{"park"});
    EXPECT_FALSE(Await(Get<CutsceneService>()->GetAvailableCutscenes()).CutsceneInfos.empty());
}

TEST_F(Progress, AFailedSaveLeavesTheCachesAlone) {
    StartServices();
    const auto progress = Get<ProgressService>();
    // Has to come before the failure is set, since the pattern below covers reading too.
    const int chapterId = Read()->NextChapter->Id;

    Allow("Api Request error");
    Server().Fail("progress/*");
    // The two calls differ on failure: saving progress throws, whereas rating ends quietly.
    // Neither may touch the cached record.
    EXPECT_THROW(Await(progress->UpdateChapterProgress(BOOK, chapterId, 12, New<StoryState>(), {})), ApiException);
    Await(progress->RateChapter(BOOK, chapterId, 5));
    EXPECT_EQ(progress->FindChapterProgress(chapterId)->CurrentStep, 0);
    EXPECT_EQ(progress->FindChapterProgress(chapterId)->Rating, 0);
}

TEST_F(Progress, AnOldBookIsHiddenOnlyFromThoseWhoNeverStartedIt) {
    // Both answers are set before the services start, because start-up loads them. Book 4 leaves
    // the list of old books since the player has progress in it, and 5 stays. The progress given
    // for 999 is not kept.
    Server().Answer("books/oldBooks", StandIn::Json::parse(R"([{"id":2},{"id":4},{"id":5}])"));
    Server().Answer("progress/getProgress", StandIn::Json::parse(R"({"books":[{"bookId":4},{"bookId":999}]})"));
    StartServices();
    const auto& oldBooks = Get<BookService>()->OldBooks();
    ASSERT_EQ(oldBooks.size(), 1U);
    EXPECT_EQ(oldBooks[0]->Id, 5);
    EXPECT_FALSE(Get<ProgressService>()->HasBookProgress(999));
}

TEST_F(Progress, TheShortfallDependsOnPriceTypeRecordAndOffer) {
    using enum PriceType;
    // Doubles as the mark for a case in which no progress record is stored at all.
    constexpr int NO_RECORD = ChapterProgress::NEW;
    // The player has 1 key and 5 diamonds. A USUAL chapter costs keys, so a price of 3 leaves 2
    // missing; a BONUS chapter costs diamonds, so 12 leaves 7 missing. An offer helps only at 100
    // percent, and only with keys. A paid chapter is not charged again until it is repeated after
    // finishing, while a repeated BONUS chapter costs nothing. FREE ignores its price. An empty
    // result means that nothing is missing.
    const struct {
        PriceType Type;
        int Price;
        int Status;
        bool Payed;
        int OfferPercent;
        bool Repeat;
        std::optional<ChapterShortfall> Expected;
    } cases[] = {
        {FREE, 99, NO_RECORD, false, 0, false, {}},
        {USUAL, 1, NO_RECORD, false, 0, false, {}},
        {USUAL, 3, NO_RECORD, false, 99, false, ChapterShortfall{.Keys = 2}},
        {USUAL, 3, NO_RECORD, false, 100, false, {}},
        {USUAL, 3, ChapterProgress::IN_PROGRESS, true, 0, false, {}},
        {USUAL, 3, ChapterProgress::FINISHED, true, 0, true, ChapterShortfall{.Keys = 2}},
        {BONUS, 5, NO_RECORD, false, 0, false, {}},
        {BONUS, 12, NO_RECORD, false, 100, false, ChapterShortfall{.Diamonds = 7}},
        {BONUS, 12, ChapterProgress::ABANDONED, true, 0, false, {}},
        {BONUS, 12, NO_RECORD, false, 0, true, {}},
    };
    Get<PlayerService>()->SetPlayer(New<PlayerModel>(PlayerModel{.DiamondCount = 5, .KeyCount = 1}));
    const auto progress = Get<ProgressService>();
    int id = 0;
    for (const auto& test : cases) {
        // A new id for each case keeps the record stored for one from being found by the next. It
        // is also the number printed on a failure, counted from 1.
        const Chapter chapter{.Id = ++id, .Price = test.Price, .PriceType = test.Type};
        if (test.Status != NO_RECORD) {
            progress->UpdateChapterProgress(
                New<ChapterProgress>(ChapterProgress{.ChapterId = id, .Status = test.Status, .Payed = test.Payed}));
        }
        const auto offer = New<BookOffer>(BookOffer{.Percent = test.OfferPercent});
        EXPECT_EQ(progress->GetShortfall(chapter, offer, test.Repeat), test.Expected) << "case " << id;
    }
}

} // namespace

} // namespace Taleon
