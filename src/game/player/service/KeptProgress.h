#pragma once

#include "game/player/model/Cutscenes.h"
#include "game/player/model/Progress.h"

namespace Taleon {

/// Where the server stands in a book, as far as this device has seen it.
struct ServerPosition {
    int ChapterId = 0;
    int Step = 0;
    int Status = ChapterProgress::NEW;

    bool operator==(const ServerPosition&) const = default;

    static constexpr auto FIELDS = Fields(FIELD(ChapterId), FIELD(Step), FIELD(Status));
};

/// A save of a chapter that the server has not taken yet.
struct KeptChapterProgress {
    int PlayerId = 0;
    int BookId = 0;
    int ChapterId = 0;
    int Step = 0;
    Ref<StoryState> State;
    CutsceneMap Cutscenes;
    /// What the server held when this device last saw it: where it holds anything else, another device has read on,
    /// and its progress stands.
    ServerPosition Base;

    static constexpr auto FIELDS = Fields(FIELD(PlayerId), FIELD(BookId), FIELD(ChapterId), FIELD(Step), FIELD(State),
                                          FIELD(Cutscenes), FIELD(Base));
};

/// The saves that the server has not taken, kept in the player's store on the device (`KeptStore`) across a close or a
/// kill, one a book.
namespace KeptProgress {

constexpr auto KIND = "progress";

/// False where the device could not keep it: a state larger than the server takes, or a file that cannot be written.
bool Keep(const KeptChapterProgress& progress);
std::vector<KeptChapterProgress> OfPlayer(int playerId);
void Forget(int playerId, int bookId);

} // namespace KeptProgress

} // namespace Taleon
