/*
 * Packs reading progress into requests, one for each call, and returns the task of the server's
 * answer. The calls that change progress are marked to act once, and those that open a chapter,
 * take an award or rate also accept a key, which lets a caller repeat a call whose answer was
 * lost. The calls differ in the trace that a failure leaves on its way to the caller:
 * WarnOnFailure puts it in the log, PrintFailure on the console, and the others leave none here.
 */
#include "game/player/api/ProgressEndpoint.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("ProgressEndpoint");

/// To the console only: the service that asked writes the log record.
Task<> PrintFailure(Task<> call) {
    try {
        // The call has to be awaited inside the try. If the task were only returned, it would fail
        // outside this block and nothing would be printed.
        co_await call;
    } catch (...) {
        QTextStream(stdout) << DescribeException(std::current_exception()) << Qt::endl;
        // Throws the same exception on, so the caller still sees the kind of failure it would have
        // seen without the wrapper.
        throw;
    }
}

} // namespace

// The argument's type alone picks the overload: `GetProgress(true)` asks about progress as a
// whole, `GetProgress(1)` about book 1. A flag kept in an int would therefore ask for a book.
Task<ProgressResponse> ProgressEndpoint::GetProgress(bool isWithoutState) {
    return Request<ProgressResponse>(ApiRequest::Create("progress/getProgress")
                                         .AddParam("withoutState", isWithoutState)
                                         .MaxRetryCount(RETRY_COUNT)
                                         .Build());
}

Task<Ref<BookProgress>> ProgressEndpoint::GetProgress(int bookId) {
    return Request<Ref<BookProgress>>(
        ApiRequest::Create("progress/getBookProgress").AddParam("bookId", bookId).MaxRetryCount(RETRY_COUNT).Build());
}

// The limit is 1 instead of RETRY_COUNT, so a caller waiting for this yes or no hears of a failure
// sooner.
Task<bool> ProgressEndpoint::HasAnyProgress() {
    return Request<bool>(ApiRequest::Create("progress/hasLangProgress").MaxRetryCount(1).Build());
}

// The key is fixed in the request before the first attempt, so the retries made within this call
// share it. A caller that repeats the read itself has to keep the key and pass it again, because a
// fresh one makes it a new read that may charge once more.
Task<Ref<ReadChapterResponse>> ProgressEndpoint::Read(int bookId, bool useDraft, QString key) {
    const auto request = ApiRequest::Create("progress/read")
                             .AddParam("bookId", bookId)
                             .AddParam("useDraft", useDraft)
                             .MaxRetryCount(RETRY_COUNT)
                             .ActOnce(std::move(key))
                             .Build();
    return WarnOnFailure(Request<Ref<ReadChapterResponse>>(request), LOG, "Progressendpoint: error read");
}

// Sends the book but no chapter, so the server settles which chapter is replayed. The key works as
// in Read.
Task<Ref<ReadChapterResponse>> ProgressEndpoint::Replay(int bookId, bool useDraft, QString key) {
    const auto request = ApiRequest::Create("progress/replay")
                             .AddParam("bookId", bookId)
                             .AddParam("useDraft", useDraft)
                             .MaxRetryCount(RETRY_COUNT)
                             .ActOnce(std::move(key))
                             .Build();
    return WarnOnFailure(Request<Ref<ReadChapterResponse>>(request), LOG, "ProgressEndpoint: error replay");
}

Task<Ref<ReadChapterResponse>> ProgressEndpoint::ReplayBook(int bookId, bool useDraft, QString key) {
    const auto request = ApiRequest::Create("progress/replayBook")
                             .AddParam("bookId", bookId)
                             .AddParam("useDraft", useDraft)
                             .MaxRetryCount(RETRY_COUNT)
                             .ActOnce(std::move(key))
                             .Build();
    return WarnOnFailure(Request<Ref<ReadChapterResponse>>(request), LOG, "ProgressEndpoint: error replay book");
}

// A failure is still logged and thrown although no error event is raised, so a caller that wants
// to leave regardless has to catch it. The state and the cutscenes are sent even when `canSave` is
// false; the flag only travels beside them.
Task<> ProgressEndpoint::Stop(int bookId, int step, bool canSave, const Ref<StoryState>& state,
                              const CutsceneMap& cutscenes) {
    const auto request = ApiRequest::Create("progress/stop")
                             .AddParam("bookId", bookId)
                             .AddParam("step", step)
                             .AddParam("canSave", canSave)
                             .AddParam("state", state)
                             .AddParam("cutscenes", CutsceneDictResponse{cutscenes})
                             .MaxRetryCount(RETRY_COUNT)
                             .ActOnce()
                             .FireOnError(false)
                             .Build();
    return WarnOnFailure(Request(request), LOG, "ProgressEndpoint: stop chapter failed");
}

// This is deliberately a plain function and not a coroutine: the request is complete before
// PrintFailure gets the task, so the references to the state and the cutscenes need not outlive
// the call. As a coroutine it would hold bare references across its waits and could read them
// after the caller's objects are gone.
Task<> ProgressEndpoint::UpdateChapterProgress(int bookId, int chapterId, int step, const Ref<StoryState>& state,
                                               const CutsceneMap& cutscenes) {
    return PrintFailure(Request(ApiRequest::Create("progress/update")
                                    .AddParam("bookId", bookId)
                                    .AddParam("chapterId", chapterId)
                                    .AddParam("step", step)
                                    .AddParam("state", state)
                                    .AddParam("cutscenes", CutsceneDictResponse{cutscenes})
                                    .MaxRetryCount(RETRY_COUNT)
                                    .ActOnce()
                                    .Build()));
}

// Sends the state alone, with neither a chapter, a step nor cutscenes, for a change that does not
// move the reader. A failure goes to the console and on to the caller, as in
// UpdateChapterProgress.
Task<> ProgressEndpoint::UpdateStoryState(int bookId, const Ref<StoryState>& state) {
    return PrintFailure(Request(ApiRequest::Create("progress/updateStoryState")
                                    .AddParam("bookId", bookId)
                                    .AddParam("state", state)
                                    .MaxRetryCount(RETRY_COUNT)
                                    .ActOnce()
                                    .Build()));
}

// Sets no retry limit and records no failure, so the caller is the one who has to do that.
Task<> ProgressEndpoint::UpdateGlobalVariables(const Ref<GlobalVarsState>& globalVarsState) {
    return Request(ApiRequest::Create("progress/updateGlobal").AddParam("state", globalVarsState).ActOnce().Build());
}

// The id and the index of the chapter are both ints and stand side by side, so swapping them
// compiles without a warning. The order here is id first, then index.
Task<> ProgressEndpoint::SetCurrentChapter(int bookId, int chapterId, int chapterIndex) {
    return Request(ApiRequest::Create("progress/setCurrentChapter")
                       .AddParam("bookId", bookId)
                       .AddParam("chapterId", chapterId)
                       .AddParam("chapterIndex", chapterIndex)
                       .ActOnce()
                       .Build());
}

// Takes no key, because the chapter's id already tells a repeat from a new finish. Say the reader
// finishes chapter 7, the answer is lost and the reader goes on to chapter 8: the second finish
// still names 7, so 8 stays open and the award of 7 is answered. Passing the book's current
// chapter on a repeat would break this.
Task<Ref<FinishChapterResponse>> ProgressEndpoint::FinishChapter(int bookId, int chapterId, bool useDraft,
                                                                 const Ref<StoryState>& state,
                                                                 const CutsceneMap& cutscenes) {
    return Request<Ref<FinishChapterResponse>>(ApiRequest::Create("progress/finish")
                                                   .AddParam("bookId", bookId)
                                                   .AddParam("chapterId", chapterId)
                                                   .AddParam("useDraft", useDraft)
                                                   .AddParam("state", state)
                                                   .AddParam("cutscenes", CutsceneDictResponse{cutscenes})
                                                   .MaxRetryCount(RETRY_COUNT)
                                                   .ActOnce()
                                                   .Build());
}

// Claims the award in a call of its own, after FinishChapter has answered what it is.
// `adRequestId` and `isDummy` are sent as given even when `isDouble` is false. No error event is
// raised, so telling the player about a failure is left to the caller, who needs the same key to
// try again.
Task<Ref<ChapterAwardResponse>> ProgressEndpoint::TakeChapterAward(int bookId, int chapterId, bool isDouble,
                                                                   int adRequestId, bool isDummy, QString key) {
    const auto request = ApiRequest::Create("progress/takeAward")
                             .AddParam("bookId", bookId)
                             .AddParam("chapterId", chapterId)
                             .AddParam("isDouble", isDouble)
                             .AddParam("adRequestId", adRequestId)
                             .AddParam("dummy", isDummy)
                             .MaxRetryCount(1)
                             .ActOnce(std::move(key))
                             .FireOnError(false)
                             .Build();
    return WarnOnFailure(Request<Ref<ChapterAwardResponse>>(request), LOG,
                         "ProgressEndpoint: error take chapter award");
}

// Raises no error event, so a rating that fails shows only in the log and in the exception that
// reaches the caller.
Task<> ProgressEndpoint::RateChapter(int bookId, int chapterId, int rating, QString key) {
    const auto request = ApiRequest::Create("progress/rate")
                             .AddParam("bookId", bookId)
                             .AddParam("chapterId", chapterId)
                             .AddParam("rating", rating)
                             .ActOnce(std::move(key))
                             .FireOnError(false)
                             .Build();
    return WarnOnFailure(Request(request), LOG, "ProgressEndpoint: error rate chapter");
}

} // namespace Taleon
