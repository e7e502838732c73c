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
    /// What the server held when this device last saw it: where it holds anything else, and neither this save nor one
    /// of `Sent`, another device has read on, and its progress stands.
    ServerPosition Base;
    /// The saves that this device sent since without an answer: the server may have taken any of them.
    std::vector<ServerPosition> Sent;

    static constexpr auto FIELDS = Fields(FIELD(PlayerId), FIELD(BookId), FIELD(ChapterId), FIELD(Step), FIELD(State),
                                          FIELD(Cutscenes), FIELD(Base), FIELD(Sent));

    /// Where the server stands once it has taken this save.
    ServerPosition Position() const {
        return {.ChapterId = ChapterId, .Step = Step, .Status = ChapterProgress::IN_PROGRESS};
    }
};

/// The saves that the server has not taken, kept in the player's store on the device (`KeptStore`) across a close or a
/// kill, one a book.
namespace KeptProgress {

constexpr auto KIND = "progress";

/// False where the device could not keep it: a state larger than the server takes. One that the disk refuses is kept in
/// memory and written once the disk takes a write again.
bool Keep(const KeptChapterProgress& progress);
std::vector<KeptChapterProgress> OfPlayer(int playerId);
void Forget(int playerId, int bookId);
/// The book's save is on the disk as last kept, and outlives a kill.
bool IsWritten(int playerId, int bookId);

/// Whether the server stands where this device left it: where it last saw the server, at a save that it sent and heard
/// nothing of, or at the kept save itself. Anywhere else another device has read on.
bool IsServerWhereKept(const KeptChapterProgress& kept, const ServerPosition& server);
/// Whether a finish of the kept chapter writes over nothing that another device has read: the server stands where this
/// device left it, or holds the chapter finished already (by this device's finish whose answer was lost, or by
/// another's), which a finish leaves as it is and only answers the award of.
bool CanFinish(const KeptChapterProgress& kept, const ServerPosition& server);

} // namespace KeptProgress

} // namespace Taleon
