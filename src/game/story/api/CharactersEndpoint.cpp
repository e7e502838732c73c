/*
 * Builds the request for a book's characters and returns its task without waiting for it, so a
 * failure that outlasts the retries reaches whoever awaits the task.
 */
#include "game/story/api/CharactersEndpoint.h"

namespace Taleon {
namespace {

constexpr int RETRY_COUNT = 5;

} // namespace

Task<std::vector<Ref<Character>>> CharactersEndpoint::GetCharactersByBook(int bookId, bool useDraft) {
    return Request<std::vector<Ref<Character>>>(ApiRequest::Create("characters/byBook")
                                                    .AddParam("bookId", bookId)
                                                    .AddParam("useDraft", useDraft)
                                                    .MaxRetryCount(RETRY_COUNT)
                                                    .Build());
}

} // namespace Taleon
