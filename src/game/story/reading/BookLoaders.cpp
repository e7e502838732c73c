/*
 * Fetches what a run of a book needs and builds StoryParams from it. Load wraps a loader's
 * LoadParams and turns an exception into a result. The reading loaders share one sequence: send
 * what the device kept, open the chapter under a request key, fetch characters and script, reload
 * the player, bring the progress caches up to date, and then move the response to a kept save.
 * They differ in the request that OpenChapter sends, while StoryParamsLoader opens no chapter at
 * all.
 */
#include "game/story/reading/BookLoaders.h"

#include "core/api/ApiRequest.h"
#include "core/api/RequestFate.h"
#include "core/ioc/AppContext.h"
#include "game/base/admin/AdminSwitches.h"
#include "game/player/api/ProgressEndpoint.h"
#include "game/player/service/PlayerService.h"
#include "game/player/service/ProgressService.h"
#include "game/store/diamondshop/ProductService.h"
#include "game/story/api/CharactersEndpoint.h"
#include "game/story/api/ScriptEndpoint.h"

namespace Taleon {

namespace {

Ref<GameApiClient> Api() {
    return AppContext::Resolve<GameApiClient>();
}

Ref<ProgressService> Progress() {
    return AppContext::Resolve<ProgressService>();
}

/// A save that the device still keeps, since the server could not take it yet, is where the reader is: the chapter
/// opens there, and the caches keep what the server holds.
void OpenAtKeptSave(ReadChapterResponse& response) {
    if (!response.NextChapter || !response.BookProgress || !response.ChapterProgress) {
        return;
    }
    const std::optional<KeptChapterProgress> kept = Progress()->FindKept(response.NextChapter->BookId);
    const ServerPosition server{.ChapterId = response.BookProgress->CurrentChapterId,
                                .Step = response.ChapterProgress->CurrentStep,
                                .Status = response.ChapterProgress->Status};
    // A save of another chapter must not be used: its step belongs to a different script. If the
    // save is from chapter 7 and the server opens chapter 8, the response stays as it came.
    if (!kept || kept->ChapterId != response.NextChapter->Id || !KeptProgress::IsServerWhereKept(*kept, server)) {
        return;
    }
    // The caches were given these same objects just before, so the changes go into copies; writing
    // in place could alter what the caches hold.
    response.ChapterProgress = New<ChapterProgress>(*response.ChapterProgress);
    response.ChapterProgress->CurrentStep = kept->Step;
    response.BookProgress = New<BookProgress>(*response.BookProgress);
    response.BookProgress->StoryState = kept->State;
}

} // namespace

Task<BookLoadingResult> IBookLoader::Load(int bookId, CancellationToken left) {
    try {
        co_return BookLoadingResult{.StoryParams = co_await LoadParams(bookId, std::move(left))};
    } catch (...) {
        // Catches whatever LoadParams throws, so the caller tells success from failure by the
        // result and can still rethrow the cause.
        co_return BookLoadingResult{.Exception = std::current_exception()};
    }
}

Task<Ref<StoryParams>> ReadingBookLoader::LoadParams(int bookId, CancellationToken left) {
    // A reader who has gone back meanwhile opens nothing (opening may charge for the chapter), and sends nothing more.
    co_await Progress()->SendKeptBeforeLoading(bookId, std::move(left));
    const Ref<ReadChapterResponse> response = co_await OpenOnce(bookId);
    const auto characters =
        co_await Api()->Characters()->GetCharactersByBook(response->NextChapter->BookId, AdminSwitches::DraftEnabled());
    const QString script =
        co_await Api()->Script()->GetScriptByDraft(response->NextChapter->Id, AdminSwitches::DraftEnabled());
    co_await AppContext::Resolve<PlayerService>()->ReloadPlayer();

    // Read before the updates below, which may fill the map and so hide a first install.
    const bool isFirstInstall = Progress()->BookProgressMap().IsEmpty();
    Progress()->UpdateBookProgress(response->BookProgress);
    Progress()->UpdateChapterProgress(response->ChapterProgress);
    AppContext::Resolve<ProductService>()->LogSpentRealDiamonds(response->RealDiamondsSpent);
    // Must follow the cache updates, which take the server's position, and precede the builder,
    // which reads the kept one.
    OpenAtKeptSave(*response);
    co_return StoryParams::Builder().FromResponse(*response, script, characters).IsFirstInstall(isFirstInstall).Build();
}

// Keeps one key across tries for as long as the fate of the request is NOT_YET. Say the first Load
// fails that way: the second sends the same key, its answer clears it, and a third Load makes a
// new one.
Task<Ref<ReadChapterResponse>> ReadingBookLoader::OpenOnce(int bookId) {
    if (_openKey.isEmpty()) {
        _openKey = ApiRequest::NewRequestKey();
    }
    std::exception_ptr failure;
    try {
        const Ref<ReadChapterResponse> response = co_await OpenChapter(bookId, _openKey);
        _openKey.clear();
        co_return response;
    } catch (...) {
        failure = std::current_exception();
    }
    // Any other fate settles the request, so the next Load is a new opening with a new key, and
    // MayHaveCharged turns false.
    if (FateOf(failure) != RequestFate::NOT_YET) {
        _openKey.clear();
    }
    std::rethrow_exception(failure);
}

Task<Ref<ReadChapterResponse>> ReadBookLoader::OpenChapter(int bookId, QString key) {
    return Api()->Progress()->Read(bookId, AdminSwitches::DraftEnabled(), std::move(key));
}

Task<Ref<ReadChapterResponse>> ReplayChapterLoader::OpenChapter(int bookId, QString key) {
    return Api()->Progress()->Replay(bookId, AdminSwitches::DraftEnabled(), std::move(key));
}

Task<Ref<ReadChapterResponse>> ReplayBookLoader::OpenChapter(int bookId, QString key) {
    const Ref<ReadChapterResponse> response =
        co_await Api()->Progress()->ReplayBook(bookId, AdminSwitches::DraftEnabled(), std::move(key));
    // Waits for the answer, so a request that fails leaves the local status as it was.
    Progress()->ResetProgressStatus(bookId);
    co_return response;
}

Task<Ref<StoryParams>> StoryParamsLoader::LoadParams(int bookId, CancellationToken /*left*/) {
    Ref<BookProgress> progress = co_await Progress()->GetProgress(bookId);
    if (progress) {
        // The state is replaced before the builder reads it, so the parameters carry the one that
        // ProgressService knows.
        progress->StoryState = Progress()->KnownState(*progress);
    }
    const auto characters =
        co_await Api()->Characters()->GetCharactersByBook(progress->BookId, AdminSwitches::DraftEnabled());
    co_await AppContext::Resolve<PlayerService>()->ReloadPlayer();
    // The builder gets no script here, since this loader asks for none.
    co_return StoryParams::Builder()
        .FromResponse(progress, characters)
        .IsFirstInstall(Progress()->BookProgressMap().IsEmpty())
        .Build();
}

} // namespace Taleon
