#pragma once

#include "engine/state/GlobalVarsState.h"
#include "game/books/model/Book.h"
#include "game/player/model/Progress.h"

namespace Taleon {

/// Every book that the player has started and every chapter that they have opened.
struct ProgressResponse {
    std::vector<Ref<BookProgress>> Books;
    std::vector<Ref<ChapterProgress>> Chapters;

    static constexpr auto FIELDS = Fields(FIELD(Books), FIELD(Chapters));
};

/// The answer to reading or replaying: the chapter that opens, and the progress after it was charged.
struct ReadChapterResponse {
    Ref<Taleon::BookProgress> BookProgress;
    Ref<Chapter> NextChapter;
    Ref<Taleon::ChapterProgress> ChapterProgress;
    /// How many of the diamonds spent had been bought with money.
    int RealDiamondsSpent = 0;
    Ref<Taleon::GlobalVarsState> GlobalVarsState;

    static constexpr auto FIELDS = Fields(FIELD(BookProgress), FIELD(NextChapter), FIELD(ChapterProgress),
                                          FIELD(RealDiamondsSpent), FIELD(GlobalVarsState));
};

/// The progress after a chapter's end, and the diamonds that wait to be taken for it.
struct FinishChapterResponse {
    Ref<Taleon::BookProgress> BookProgress;
    Ref<Taleon::ChapterProgress> ChapterProgress;
    int Award = 0;
    /// The award when it is doubled by an ad.
    int AdAward = 0;
    bool NewLevel = false;

    static constexpr auto FIELDS =
        Fields(FIELD(BookProgress), FIELD(ChapterProgress), FIELD(Award), FIELD(AdAward), FIELD(NewLevel));
};

/// The answer to taking a chapter's award.
struct ChapterAwardResponse {
    /// The balance after the award.
    int DiamondCount = 0;
    bool Success = false;

    static constexpr auto FIELDS = Fields(FIELD(DiamondCount), FIELD(Success));
};

} // namespace Taleon
