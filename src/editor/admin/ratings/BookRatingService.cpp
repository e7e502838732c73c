/*
 * Fetches the book ratings from the server and keeps them in `Ratings`, which the service's
 * methods share. The first read fills the cache, a clear reloads it, and an update patches the one
 * row it concerns. The endpoint only builds the requests and holds no ratings.
 */
#include "editor/admin/ratings/BookRatingService.h"

#include "editor/base/api/EditorApiClient.h"

namespace Taleon::Editor {

Task<QList<BookRatingResponse>> BookRatingEndpoint::GetRatings() const {
    return Request<QList<BookRatingResponse>>(ApiRequest::Create("bookRating/getRatings").Build());
}

Task<> BookRatingEndpoint::Clear() const {
    return Request(ApiRequest::Create("bookRating/clear").Build());
}

Task<BookRatingResponse> BookRatingEndpoint::UpdatePrevious(int bookId, int lang, int ratingSum, int views) const {
    return Request<BookRatingResponse>(ApiRequest::Create("bookRating/updatePrevious")
                                           .AddParam("bookId", QString::number(bookId))
                                           .AddParam("lang", QString::number(lang))
                                           .AddParam("ratingSum", QString::number(ratingSum))
                                           .AddParam("views", QString::number(views))
                                           .Build());
}

void BookRatingService::Describe(Injections<BookRatingService>& d) {
    d.Inject(&BookRatingService::_apiClient);
}

Task<QList<BookRatingResponse>> BookRatingService::GetRatings() {
    // An empty cache counts as not fetched, so while the server has no ratings, each call asks it
    // again.
    if (!Ratings.isEmpty()) {
        co_return Ratings;
    }
    Ratings = co_await _apiClient->BookRating()->GetRatings();
    // Only this copy is sorted, by rating and then language: two rows rated 3.5 in languages 2 and
    // 0 come out with 0 first.
    QList<BookRatingResponse> sorted = Ratings;
    std::ranges::stable_sort(sorted, [](const BookRatingResponse& a, const BookRatingResponse& b) {
        return std::tie(a.CurrentRating, a.Lang) < std::tie(b.CurrentRating, b.Lang);
    });
    co_return sorted;
}

Task<> BookRatingService::Clear() {
    // If this request throws, the cached rows stay as they were.
    co_await _apiClient->BookRating()->Clear();
    Ratings = co_await _apiClient->BookRating()->GetRatings();
}

Task<BookRatingResponse> BookRatingService::UpdatePrevious(int bookId, int lang, int ratingSum, int views) {
    const BookRatingResponse answer = co_await _apiClient->BookRating()->UpdatePrevious(bookId, lang, ratingSum, views);
    // Looked up after the await, because `Ratings` may be replaced while the request is out and an
    // earlier iterator would be invalid. An answer without a cached row changes nothing here and
    // is still returned.
    const auto cached = std::ranges::find(Ratings, answer.Id, &BookRatingResponse::Id);
    if (cached != Ratings.end()) {
        cached->PreviousViews = answer.PreviousViews;
        cached->PreviousRating = answer.PreviousRating;
    }
    co_return answer;
}

void BookRatingModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<BookRatingService>();
}

} // namespace Taleon::Editor
