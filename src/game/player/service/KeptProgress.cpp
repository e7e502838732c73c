#include "game/player/service/KeptProgress.h"

#include "core/util/JsonUtils.h"
#include "platform/storage/KeyValueFile.h"

namespace Taleon::KeptProgress {
namespace {

KeyValueFile& File() {
    static KeyValueFile file(FILE_NAME);
    return file;
}

void Store(int playerId, const std::vector<KeptChapterProgress>& kept) {
    File().Set(QString::number(playerId), kept.empty() ? std::nullopt : std::optional(JsonUtils::ToJson(kept)));
}

} // namespace

std::vector<KeptChapterProgress> OfPlayer(int playerId) {
    return JsonUtils::FromJson<std::vector<KeptChapterProgress>>(File().Get(QString::number(playerId)).value_or(""));
}

void Keep(const KeptChapterProgress& progress) {
    std::vector<KeptChapterProgress> kept = OfPlayer(progress.PlayerId);
    std::erase_if(kept, [&](const KeptChapterProgress& other) { return other.BookId == progress.BookId; });
    kept.push_back(progress);
    Store(progress.PlayerId, kept);
}

void Forget(int playerId, int bookId) {
    std::vector<KeptChapterProgress> kept = OfPlayer(playerId);
    if (std::erase_if(kept, [&](const KeptChapterProgress& other) { return other.BookId == bookId; }) > 0) {
        Store(playerId, kept);
    }
}

} // namespace Taleon::KeptProgress
