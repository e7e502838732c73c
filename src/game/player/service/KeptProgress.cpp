#include "game/player/service/KeptProgress.h"

#include "core/api/ApiException.h"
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

bool IsServerWhereKept(const KeptChapterProgress& kept, const ServerPosition& server) {
    return server == kept.Base || server == kept.Position() || std::ranges::find(kept.Sent, server) != kept.Sent.end();
}

bool RefusesSave(const ApiException& failure) {
    const int code = failure.ResponseCode();
    return failure.TooLarge() || code == ApiErrorCodes::INVALID_REQUEST_PARAMS || code == ApiErrorCodes::NOT_FOUND;
}

} // namespace Taleon::KeptProgress
