#include "api/Routes.h"
#include "game/Economy.h"
#include "game/Wording.h"

namespace Taleon::Standin {
namespace {

constexpr int FULL_DISCOUNT = 100;
constexpr int TOP_RATING = 5;
constexpr int AD_AWARD_FACTOR = 2;
/// A story state holds the names and values that a book's scripts write, far less than their text, and the largest
/// script that the game plays is 4 MB. A longer state is refused, so that no player's record outgrows every reader.
constexpr std::size_t MAX_STATE_BYTES = std::size_t{4} << 20;
constexpr std::size_t STATE_FORM_BYTES = FormCarrying(MAX_STATE_BYTES);

struct SentCutscenes {
    CutsceneMap Cutscenes;

    STANDIN_RECORD(Cutscenes)
};

/// A sent state with the text in which the server keeps it.
struct Sent {
    Json State;
    std::string Written;

    void KeepIn(StoredState& kept) && { kept.Set(std::move(State), std::move(Written)); }
};

[[noreturn]] void RefuseLongState() {
    throw ApiError(ErrorCode::INVALID_REQUEST_PARAMS, "the story state is longer than the server keeps: at most " +
                                                          std::to_string(MAX_STATE_BYTES >> 20) + " MB");
}

/// The sent state, refused with a word when it is longer than the server keeps, as sent or as the server writes it:
/// a number may be written longer than it came (1e14 as 100000000000000.0), and it is the written text that is
/// stored and sent to every reader of the state.
Sent SentState(const Call& call) {
    if (call.Params.TextOrEmpty("state").size() > MAX_STATE_BYTES) {
        RefuseLongState();
    }
    Json state = call.Params.Object("state");
    std::string written = ToText(state);
    if (written.size() > MAX_STATE_BYTES) {
        RefuseLongState();
    }
    return {.State = std::move(state), .Written = std::move(written)};
}

BookReading& StartedBook(Call& call) {
    return Require(FindBy(call.Me().Books, &BookReading::BookId, call.Params.Int("bookId")), "book progress");
}

BookReading& StartBook(Call& call, const Book& book) {
    BookReading* started = FindBy(call.Me().Books, &BookReading::BookId, book.Id);
    BookReading& reading = started ? *started : call.Me().Books.emplace_back();
    reading.BookId = book.Id;
    return reading;
}

ChapterReading* FindChapter(BookReading& reading, int chapterId) {
    return FindBy(reading.Chapters, &ChapterReading::ChapterId, chapterId);
}

ChapterReading& NamedChapter(Call& call) {
    return Require(FindChapter(StartedBook(call), call.Params.Int("chapterId")), "chapter progress");
}

bool HasStatus(BookReading& reading, const Chapter& chapter, ChapterStatus status) {
    const ChapterReading* progress = FindChapter(reading, chapter.Id);
    return progress && progress->Status == status;
}

/// The first published chapter with a higher index, or null.
const Chapter* ChapterAfter(const Call& call, const Book& book, int index) {
    const auto next =
        std::ranges::find_if(book.Chapters, [&](const Chapter& chapter) { return chapter.Index > index; });
    return next != book.Chapters.end() && (next->Status != 0 || call.WantsDrafts()) ? &*next : nullptr;
}

const Chapter& FirstChapter(const Call& call, const Book& book) {
    return Require(ChapterAfter(call, book, 0), "chapter");
}

const Chapter& CurrentChapter(const Call& call, const Book& book, const BookReading& reading) {
    const Chapter* current = FindBy(book.Chapters, &Chapter::Id, reading.CurrentChapterId);
    return current ? *current : FirstChapter(call, book);
}

Json BookProgressJson(const BookReading& reading, bool withState = true) {
    Json json = {{"bookId", reading.BookId},
                 {"currentChapterId", reading.CurrentChapterId},
                 {"finishedChaptersCount",
                  std::ranges::count(reading.Chapters, ChapterStatus::FINISHED, &ChapterReading::Status)}};
    if (withState) {
        json["storyState"] = reading.StoryState.ForAnswer();
    }
    return json;
}

void PayKeys(Call& call, const Book& book, int price) {
    if (const std::optional<BookOffer> offer = FindBookOffer(call, book.Id, BookOfferType::KEYS);
        offer && offer->Percent >= FULL_DISCOUNT) {
        return;
    }
    if (DailyPass* pass = FindDailyPass(call, book.Id)) {
        pass->ActivationTime = pass->ActivationTime != 0 ? pass->ActivationTime : call.Now;
        return;
    }
    SpendKeys(call, price);
}

/// Keys are due for every reading of a chapter, diamonds only for the first. Returns the bought diamonds spent.
int Pay(Call& call, const Book& book, BookReading& reading, const Chapter& chapter) {
    const ChapterReading* progress = FindChapter(reading, chapter.Id);
    // Nothing of the paid reading has been used up, which is also how a resent replay arrives.
    const bool untouched = progress && progress->Status == ChapterStatus::IN_PROGRESS && progress->CurrentStep == 0;
    if (chapter.Price < 1 || untouched) {
        return 0;
    }
    if (chapter.PriceType == ChapterPrice::KEYS) {
        PayKeys(call, book, chapter.Price);
    }
    return chapter.PriceType == ChapterPrice::DIAMONDS && !(progress && progress->Payed)
               ? SpendDiamonds(call, chapter.Price)
               : 0;
}

void Begin(BookReading& reading, const Chapter& chapter, const Json& state) {
    ChapterReading* opened = FindChapter(reading, chapter.Id);
    ChapterReading& progress = opened ? *opened : reading.Chapters.emplace_back();
    progress.ChapterId = chapter.Id;
    progress.ChapterIndex = chapter.Index;
    progress.CurrentStep = 0;
    progress.Status = ChapterStatus::IN_PROGRESS;
    progress.Payed = true;
    reading.CurrentChapterId = chapter.Id;
    reading.StateAtChapterStart.Set(state);
    reading.StoryState.Set(state);
}

Json ReadAnswer(Call& call, const Book& book, BookReading& reading, int boughtDiamondsSpent) {
    call.Me().LastReadBook = book.Id;
    const Chapter& chapter = CurrentChapter(call, book, reading);
    return {{"bookProgress", BookProgressJson(reading)},
            {"nextChapter", ChapterJson(book, chapter, call.Me().Lang)},
            {"chapterProgress", ChapterProgress(*FindChapter(reading, chapter.Id))},
            {"realDiamondsSpent", boughtDiamondsSpent},
            {"globalVarsState", {{"variables", call.Me().GlobalVariables.ForAnswer()}}}};
}

Json Read(Call& call) {
    const Book& book = call.NamedBook();
    BookReading& reading = StartBook(call, book);
    const Chapter* chapter = &CurrentChapter(call, book, reading);
    if (HasStatus(reading, *chapter, ChapterStatus::FINISHED)) {
        chapter = ChapterAfter(call, book, chapter->Index);
    }
    int spent = 0;
    if (chapter && !HasStatus(reading, *chapter, ChapterStatus::IN_PROGRESS)) {
        spent = Pay(call, book, reading, *chapter);
        Begin(reading, *chapter, reading.StoryState.Get());
    } else if (chapter) {
        reading.CurrentChapterId = chapter->Id;
    }
    return ReadAnswer(call, book, reading, spent);
}

Json Replay(Call& call) {
    const Book& book = call.NamedBook();
    BookReading& reading = StartBook(call, book);
    const Chapter& chapter = CurrentChapter(call, book, reading);
    const int spent = Pay(call, book, reading, chapter);
    Begin(reading, chapter, reading.StateAtChapterStart.Get());
    return ReadAnswer(call, book, reading, spent);
}

Json ReplayBook(Call& call) {
    const Book& book = call.NamedBook();
    BookReading& reading = StartBook(call, book);
    const Chapter& first = FirstChapter(call, book);
    // The client checks no price for a chapter in progress, so none is charged.
    const int spent = HasStatus(reading, first, ChapterStatus::IN_PROGRESS) ? 0 : Pay(call, book, reading, first);
    for (ChapterReading& progress : reading.Chapters) {
        progress.Status = ChapterStatus::ABANDONED;
    }
    Begin(reading, first, Json::object());
    return ReadAnswer(call, book, reading, spent);
}

Json SetCurrentChapter(Call& call) {
    const Book& book = call.NamedBook();
    BookReading& reading = StartBook(call, book);
    reading.CurrentChapterId = Require(FindBy(book.Chapters, &Chapter::Id, call.Params.Int("chapterId")), "chapter").Id;
    reading.StateAtChapterStart.Set(reading.StoryState.Get());
    if (ChapterReading* progress = FindChapter(reading, reading.CurrentChapterId)) {
        progress->Status = ChapterStatus::ABANDONED;
    }
    return true;
}

void KeepCutscenes(const Call& call, BookReading& reading) {
    if (!call.Params.Has("cutscenes")) {
        return;
    }
    for (const auto& [group, cutscenes] : call.Params.As<SentCutscenes>("cutscenes").Cutscenes) {
        reading.Cutscenes[group].insert(cutscenes.begin(), cutscenes.end());
    }
}

/// A save that arrives after its chapter has been finished or left behind changes nothing.
void SavePosition(const Call& call, BookReading& reading, int chapterId) {
    const int step = call.Params.IntBetween("step", 0, INT32_MAX);
    Sent sent = SentState(call);
    ChapterReading* progress = FindChapter(reading, chapterId);
    if (progress && chapterId == reading.CurrentChapterId && progress->Status == ChapterStatus::IN_PROGRESS) {
        progress->CurrentStep = step;
        std::move(sent).KeepIn(reading.StoryState);
    }
}

Json Update(Call& call) {
    BookReading& reading = StartedBook(call);
    SavePosition(call, reading, call.Params.Int("chapterId"));
    KeepCutscenes(call, reading);
    return true;
}

Json Stop(Call& call) {
    BookReading& reading = StartedBook(call);
    if (call.Params.Bool("canSave")) {
        SavePosition(call, reading, reading.CurrentChapterId);
    }
    KeepCutscenes(call, reading);
    return true;
}

Json UpdateStoryState(Call& call) {
    StoredState& kept = StartedBook(call).StoryState;
    SentState(call).KeepIn(kept);
    return true;
}

Json UpdateGlobal(Call& call) {
    // A part of the sent state, so its written text is no longer.
    Json variables = SentState(call).State.value("variables", Json::object());
    if (!variables.is_object()) {
        Form::Refuse("state");
    }
    call.Me().GlobalVariables.Set(std::move(variables));
    return true;
}

/// A player's level is the number of different chapters finished.
void RaiseLevel(Call& call) {
    const int level = ++call.Me().Level;
    for (const OfferRule& offer : call.Rules().Offers) {
        if (offer.GrantAtLevel == level) {
            GrantOffer(call, offer);
        }
    }
    CountReferralChapter(call);
}

/// The chapter named, or else the current one. Only the current one in progress is finished: a finish sent again after
/// its answer was lost, when the reader has read on, answers its chapter's award and finishes nothing else.
Json Finish(Call& call) {
    BookReading& reading = StartedBook(call);
    // A state too long for the server is refused as on every path that carries one, whichever chapter it names.
    Sent sent = SentState(call);
    const int chapterId = call.Params.Has("chapterId") ? call.Params.Int("chapterId") : reading.CurrentChapterId;
    ChapterReading& progress = Require(FindChapter(reading, chapterId), "chapter progress");
    if (chapterId == reading.CurrentChapterId) {
        KeepCutscenes(call, reading);
    }
    if (progress.Status == ChapterStatus::IN_PROGRESS && chapterId == reading.CurrentChapterId) {
        progress.Status = ChapterStatus::FINISHED;
        progress.CurrentStep = 0;
        std::move(sent).KeepIn(reading.StoryState);
        CountTask(call, TaskKind::READ_EPISODE);
        if (++progress.TimesFinished == 1) {
            RaiseLevel(call);
        }
    }
    const int award = progress.Awarded || progress.TimesFinished == 0 ? 0 : call.Rules().ChapterAward;
    return {{"bookProgress", BookProgressJson(reading)},
            {"chapterProgress", ChapterProgress(progress)},
            {"award", award},
            {"adAward", award * AD_AWARD_FACTOR},
            {"newLevel", progress.TimesFinished == 1}};
}

/// "success" tells whether this request paid the award: one that finds it taken already, on this device or another,
/// pays nothing and says so. A resend after a lost answer carries the first one's Request-Id, and gets its answer.
Json TakeAward(Call& call) {
    ChapterReading& progress = NamedChapter(call);
    const bool paid = progress.TimesFinished > 0 && !progress.Awarded;
    if (paid) {
        progress.Awarded = true;
        const bool doubled = call.Params.Flag("isDouble") && RedeemAdView(call);
        GrantPrize(call, Prize::DIAMONDS, call.Rules().ChapterAward * (doubled ? AD_AWARD_FACTOR : 1));
    }
    return {{"diamondCount", call.Me().DiamondCount}, {"success", paid}};
}

Json Rate(Call& call) {
    NamedChapter(call).Rating = call.Params.IntBetween("rating", 0, TOP_RATING);
    return true;
}

Json GetProgress(Call& call) {
    Json books = Json::array();
    std::vector<ChapterProgress> chapters;
    for (const BookReading& reading : call.Me().Books) {
        books.push_back(BookProgressJson(reading, !call.Params.Flag("withoutState")));
        chapters.insert(chapters.end(), reading.Chapters.begin(), reading.Chapters.end());
    }
    return {{"books", std::move(books)}, {"chapters", chapters}};
}

/// An unstarted book has an empty record, which is not kept.
Json GetBookProgress(Call& call) {
    BookReading unstarted;
    unstarted.BookId = call.NamedBook().Id;
    const BookReading* reading = FindBy(call.Me().Books, &BookReading::BookId, unstarted.BookId);
    return BookProgressJson(reading ? *reading : unstarted);
}

Json HasLangProgress(Call& call) {
    return !call.Me().Books.empty();
}

} // namespace

Routes ProgressRoutes() {
    return {
        {"progress/getProgress", {GetProgress}},
        {"progress/getBookProgress", {GetBookProgress}},
        {"progress/hasLangProgress", {HasLangProgress}},
        {"progress/read", Changing(Read)},
        {"progress/replay", Changing(Replay)},
        {"progress/replayBook", Changing(ReplayBook)},
        {"progress/setCurrentChapter", Changing(SetCurrentChapter, Access::ADMIN)},
        {"progress/update", Changing(Update, Access::PLAYER, STATE_FORM_BYTES)},
        {"progress/updateStoryState", Changing(UpdateStoryState, Access::PLAYER, STATE_FORM_BYTES)},
        {"progress/updateGlobal", Changing(UpdateGlobal, Access::PLAYER, STATE_FORM_BYTES)},
        {"progress/stop", Changing(Stop, Access::PLAYER, STATE_FORM_BYTES)},
        {"progress/finish", Changing(Finish, Access::PLAYER, STATE_FORM_BYTES)},
        {"progress/takeAward", Changing(TakeAward)},
        {"progress/rate", Changing(Rate)},
    };
}

} // namespace Taleon::Standin
