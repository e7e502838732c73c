#pragma once

#include "game/base/api/GameEndpoint.h"
#include "game/player/model/Cutscenes.h"
#include "game/player/model/ProgressResponses.h"

namespace Taleon {

/// The server's reading progress. Every failure reaches the caller. A state is written out when the call is made.
class ProgressEndpoint : public GameEndpoint {
public:
    static constexpr int RETRY_COUNT = 5;

    using GameEndpoint::GameEndpoint;

    Task<ProgressResponse> GetProgress(bool isWithoutState);
    Task<Ref<BookProgress>> GetProgress(int bookId);
    Task<bool> HasAnyProgress();
    /// Opens the book's current chapter, and charges for it.
    /// Each may charge for the chapter that it opens: one sent again with the key of one whose answer was lost gets
    /// that one's answer, and is not charged twice.
    Task<Ref<ReadChapterResponse>> Read(int bookId, bool useDraft, QString key = {});
    Task<Ref<ReadChapterResponse>> Replay(int bookId, bool useDraft, QString key = {});
    Task<Ref<ReadChapterResponse>> ReplayBook(int bookId, bool useDraft, QString key = {});
    /// Raises no error event, so that a reader who is offline can leave.
    Task<> Stop(int bookId, int step, bool canSave, const Ref<StoryState>& state, const CutsceneMap& cutscenes);
    Task<> UpdateChapterProgress(int bookId, int chapterId, int step, const Ref<StoryState>& state,
                                 const CutsceneMap& cutscenes);
    Task<> UpdateStoryState(int bookId, const Ref<StoryState>& state);
    Task<> UpdateGlobalVariables(const Ref<GlobalVarsState>& globalVarsState);
    Task<> SetCurrentChapter(int bookId, int chapterId, int chapterIndex);
    /// Finishes the chapter named, where it is the book's current one in progress, and answers its award either way: a
    /// finish sent again after its answer was lost, when the reader has read on, finishes nothing else.
    Task<Ref<FinishChapterResponse>> FinishChapter(int bookId, int chapterId, bool useDraft,
                                                   const Ref<StoryState>& state, const CutsceneMap& cutscenes);
    /// `isDummy` when the doubling ad was the game's own. A take sent again with the key of one whose answer was lost
    /// gets that one's answer, and is not paid twice.
    Task<Ref<ChapterAwardResponse>> TakeChapterAward(int bookId, int chapterId, bool isDouble, int adRequestId,
                                                     bool isDummy, QString key = {});
    Task<> RateChapter(int bookId, int chapterId, int rating, QString key = {});
};

} // namespace Taleon
