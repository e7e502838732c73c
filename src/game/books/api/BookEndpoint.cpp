/*
 * Fetches the book lists, each with a request that has no parameters and sets no retry limit of
 * its own. Released and complete lists arrive as packs with chapters, start and old books as bare
 * books.
 */
#include "game/books/api/BookEndpoint.h"

namespace Taleon {

Task<std::vector<Ref<BookPack>>> BookEndpoint::GetReleased() {
    return Request<std::vector<Ref<BookPack>>>(ApiRequest::Create("books/released").Build());
}

Task<std::vector<Ref<BookPack>>> BookEndpoint::GetAll() {
    return Request<std::vector<Ref<BookPack>>>(ApiRequest::Create("books/all").Build());
}

Task<std::vector<Ref<Book>>> BookEndpoint::GetStartBooks() {
    return Request<std::vector<Ref<Book>>>(ApiRequest::Create("books/startBooks").Build());
}

Task<std::vector<Ref<Book>>> BookEndpoint::GetOldBooks() {
    return Request<std::vector<Ref<Book>>>(ApiRequest::Create("books/oldBooks").Build());
}

} // namespace Taleon
