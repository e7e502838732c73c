/*
 * Turns each editor operation on books into one API request: a path and named parameters go into a
 * builder, and Request sends the result and gives the answer as the type in its angle brackets.
 * Requests that begin with a single id start from ById, and Create and UpdateBook share
 * WardrobeBackOf.
 */
#include "editor/library/api/BookEndpoint.h"

#include "core/util/JsonUtils.h"

namespace Taleon::Editor {
namespace {

// Returned by value because the builder made by Create is a temporary that is gone after this
// statement. Callers can still add parameters before Build. The name varies by path: "id",
// "userId" or "bookId".
ApiRequest::Builder ById(const QString& path, const char* name, int id) {
    return std::move(ApiRequest::Create(path).AddParam(name, id));
}

/// A book without a wardrobe picture sends no field for it rather than an empty picture name.
std::optional<QString> WardrobeBackOf(const Book& book) {
    // A null QString counts as empty too, so both give nullopt.
    return book.WardrobeBack.isEmpty() ? std::nullopt : std::optional(book.WardrobeBack);
}

} // namespace

Task<Ref<Book>> BookEndpoint::Get(int id) const {
    return Request<Ref<Book>>(ById("books/get", "id", id).Build());
}

Task<QList<Ref<Book>>> BookEndpoint::GetAll() const {
    return Request<QList<Ref<Book>>>(ApiRequest::Create("books/getAll").Build());
}

Task<QList<Ref<Book>>> BookEndpoint::GetEditorsBooks(int userId) const {
    return Request<QList<Ref<Book>>>(ById("books/getEditorsBooks", "userId", userId).Build());
}

Task<QList<Ref<Book>>> BookEndpoint::GetLimitedEditorBooks(int userId) const {
    return Request<QList<Ref<Book>>>(ById("books/getLimitedEditorBooks", "userId", userId).Build());
}

// The book must not be null. It is only read here, so the id of the new book has to be taken from
// the returned record.
Task<Ref<Book>> BookEndpoint::Create(Ref<Book> book, std::optional<QList<int>> userIds) const {
    return Request<Ref<Book>>(ApiRequest::Create("books/create")
                                  .AddParam("users", userIds)
                                  .AddParam("title", book->Title)
                                  .AddParam("coverPrefix", book->CoverPrefix)
                                  .AddParam("endEpisodeBack", book->EndEpisodeBack)
                                  .AddParam("wardrobeBack", WardrobeBackOf(*book))
                                  .AddParam("summary", book->Summary)
                                  .AddParam("chaptersPlanned", book->ChaptersPlanned)
                                  .AddParam("startBook", book->StartBook)
                                  .AddParam("language", book->Language)
                                  .AddParam("bookKey", book->BookKey)
                                  .Build());
}

// Sends the listed fields as they stand, changed or not. Tags, Status and ChaptersCount are not
// among them: tags go through UpdateTags, and publishing has its own calls.
Task<Ref<Book>> BookEndpoint::UpdateBook(Ref<Book> book, std::optional<QList<int>> userIds) const {
    return Request<Ref<Book>>(ApiRequest::Create("books/update")
                                  .AddParam("id", book->Id)
                                  .AddParam("title", book->Title)
                                  .AddParam("coverPrefix", book->CoverPrefix)
                                  .AddParam("endEpisodeBack", book->EndEpisodeBack)
                                  .AddParam("wardrobeBack", WardrobeBackOf(*book))
                                  .AddParam("summary", book->Summary)
                                  .AddParam("chaptersPlanned", book->ChaptersPlanned)
                                  .AddParam("startBook", book->StartBook)
                                  .AddParam("language", book->Language)
                                  .AddParam("state", book->State)
                                  .AddParam("bookKey", book->BookKey)
                                  .AddParam("oldBook", book->OldBook)
                                  .AddParam("users", userIds)
                                  .Build());
}

Task<bool> BookEndpoint::UpdateState(int bookId, int state) const {
    return Request<bool>(ById("books/updateState", "bookId", bookId).AddParam("state", state).Build());
}

// The list travels as one parameter holding JSON text, so the tags a and b become an array of two
// strings.
Task<bool> BookEndpoint::UpdateTags(int bookId, QStringList tags) const {
    return Request<bool>(ById("books/updateTags", "bookId", bookId).AddParam("tags", JsonUtils::ToJson(tags)).Build());
}

Task<bool> BookEndpoint::Publish(int id) const {
    return Request<bool>(ById("books/publish", "id", id).Build());
}

// Without a type, Request gives no value, so unlike Publish there is no bool for the caller to
// check.
Task<> BookEndpoint::Unpublish(int id) const {
    return Request(ById("books/unpublish", "id", id).Build());
}

Task<> BookEndpoint::Delete(int id) const {
    return Request(ById("books/delete", "id", id).Build());
}

} // namespace Taleon::Editor
