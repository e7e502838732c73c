#pragma once

#include "core/ioc/Injection.h"
#include "core/ioc/IoCContainer.h"
#include "editor/base/api/EditorEndpoint.h"
#include "platform/async/Task.h"
#include "platform/base/Members.h"

namespace Taleon::Editor {

class EditorApiClient;

/// A book's rating in one language: the previous figures and the current ones.
struct BookRatingResponse {
    int Id = 0;
    int BookId = 0;
    QString BookName;
    /// A `BookLanguage` value.
    int Lang = 0;
    float PreviousRating = 0;
    int PreviousViews = 0;
    float CurrentRating = 0;
    int CurrentViews = 0;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(BookId), FIELD(BookName), FIELD(Lang), FIELD(PreviousRating),
                                          FIELD(PreviousViews), FIELD(CurrentRating), FIELD(CurrentViews));
};

/// The "bookRating/" paths of the editor API.
class BookRatingEndpoint final : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<QList<BookRatingResponse>> GetRatings() const;
    Task<> Clear() const;
    /// `ratingSum` is the rating times 100.
    Task<BookRatingResponse> UpdatePrevious(int bookId, int lang, int ratingSum, int views) const;
};

/// The server's ratings, fetched once a run and kept.
class BookRatingService final : public Object {
public:
    static void Describe(Injections<BookRatingService>& d);

    /// The first fetch of a run comes ordered by current rating, then language; later calls give the cache as the
    /// server ordered it.
    Task<QList<BookRatingResponse>> GetRatings();
    /// Asks the server to clear the ratings and reloads them.
    Task<> Clear();
    /// Writes the answer's previous figures into the cached row.
    Task<BookRatingResponse> UpdatePrevious(int bookId, int lang, int ratingSum, int views);

    QList<BookRatingResponse> Ratings;

private:
    Ref<EditorApiClient> _apiClient;
};

class BookRatingModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
