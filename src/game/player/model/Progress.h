#pragma once

#include "platform/base/Members.h"
#include "platform/base/Ref.h"

#include "engine/state/StoryState.h"

namespace Taleon {

/// Where a reader stands in a book that they have started.
struct BookProgress {
    int BookId = 0;
    /// 0 when there is none.
    int CurrentChapterId = 0;
    int FinishedChaptersCount = 0;
    /// Null when the record was fetched without its state, or the state was dropped to free memory.
    Ref<Taleon::StoryState> StoryState;

    static constexpr auto FIELDS =
        Fields(FIELD(BookId), FIELD(CurrentChapterId), FIELD(FinishedChaptersCount), FIELD(StoryState));
};

/// Where a reader stands in a chapter that they have opened.
struct ChapterProgress {
    static constexpr int FINISHED = 0;
    static constexpr int IN_PROGRESS = 1;
    static constexpr int ABANDONED = 2;
    /// The status of a chapter that has no record.
    static constexpr int NEW = 3;

    int ChapterId = 0;
    int ChapterIndex = 0;
    /// The interpreter step at which reading resumes.
    int CurrentStep = 0;
    int Status = FINISHED;
    /// 0 while the chapter is unrated.
    int Rating = 0;
    bool Awarded = false;
    bool Payed = false;

    static constexpr auto FIELDS = Fields(FIELD(ChapterId), FIELD(ChapterIndex), FIELD(CurrentStep), FIELD(Status),
                                          FIELD(Rating), FIELD(Awarded), FIELD(Payed));
};

/// `START` opens a chapter at its first step; the others resume at the saved one.
enum class ChapterReadState { DEFAULT, START, PROGRESS };

} // namespace Taleon
