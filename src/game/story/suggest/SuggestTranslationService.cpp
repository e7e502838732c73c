/*
 * Carries a suggested wording to the game's server. The service is what the rest of the game
 * injects; it fetches the endpoint from the API client, and the endpoint builds the request.
 */
#include "game/story/suggest/SuggestTranslationService.h"

#include "game/base/api/GameApiClient.h"

namespace Taleon {

// The result is the server's own answer. Two fields travel under other names: Text as suggestText
// and Original as originalText.
Task<bool> SuggestTranslationEndpoint::Send(const SuggestSendObject& suggestion) {
    return Request<bool>(ApiRequest::Create("suggestTranslation/send")
                             .AddParam("version", suggestion.Version)
                             .AddParam("bookId", suggestion.BookId)
                             .AddParam("chapterIndex", suggestion.ChapterIndex)
                             .AddParam("chapterId", suggestion.ChapterId)
                             .AddParam("currentStep", suggestion.CurrentStep)
                             .AddParam("suggestText", suggestion.Text)
                             .AddParam("originalText", suggestion.Original)
                             .AddParam("langId", suggestion.LangId)
                             .MaxRetryCount(1)
                             .Build());
}

void SuggestTranslationService::Describe(Injections<SuggestTranslationService>& d) {
    d.Inject(&SuggestTranslationService::_apiClient);
}

// Catches nothing, so a failed request reaches the caller as an exception and not as false.
Task<bool> SuggestTranslationService::Send(const SuggestSendObject& suggestion) const {
    return _apiClient->SuggestTranslation()->Send(suggestion);
}

} // namespace Taleon
