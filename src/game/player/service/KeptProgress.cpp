/*
 * Files the save of each book in `KeptStore` under its player and book id, so a newer save takes
 * the older one's place, and compares such a save with a server position.
 */
#include "game/player/service/KeptProgress.h"

#include "game/player/service/KeptStore.h"

namespace Taleon::KeptProgress {

std::vector<KeptChapterProgress> OfPlayer(int playerId) {
    return KeptStore::All<KeptChapterProgress>(playerId, KIND);
}

bool Keep(const KeptChapterProgress& progress) {
    return KeptStore::Keep(progress.PlayerId, KIND, progress.BookId, progress);
}

void Forget(int playerId, int bookId) {
    KeptStore::Forget(playerId, KIND, bookId);
}

bool IsWritten(int playerId, int bookId) {
    return KeptStore::IsWritten(playerId, KIND, bookId);
}

// With a base at step 10 and the save at step 40 of the same chapter, a server in progress at step
// 25 matches only if `Sent` holds that position.
bool IsServerWhereKept(const KeptChapterProgress& kept, const ServerPosition& server) {
    return server == kept.Base || server == kept.Position() || std::ranges::find(kept.Sent, server) != kept.Sent.end();
}

bool CanFinish(const KeptChapterProgress& kept, const ServerPosition& server) {
    return server.Status == ChapterProgress::FINISHED || IsServerWhereKept(kept, server);
}

} // namespace Taleon::KeptProgress
