/*
 * Builds and sends the requests for players' suggestions. The page queries and the status change
 * hand a path and named integers to `PageRequest`, which makes the request that `Request<T>`
 * sends, with T saying what the answer is read as. No state is kept between calls and no argument
 * is checked here, so the ranges of status, page and ids are up to the caller. The names in the
 * field lists are what the server receives; the names of the C++ parameters do not go out, so
 * `sizePage` travels as "pageSize".
 */
#include "editor/translation/suggest/SuggestEndpoint.h"

namespace Taleon::Editor {
namespace {

// Adds the fields in the order listed, each number as decimal text: {"pageSize", 20} becomes the
// parameter "pageSize" with "20". Only integers fit the list. `UpdateStatus` uses it too, although
// it asks for no page.
Ref<ApiRequest> PageRequest(const QString& path, std::initializer_list<std::pair<const char*, int>> fields) {
    auto request = ApiRequest::Create(path);
    for (const auto& [name, value] : fields) {
        request.AddParam(name, QString::number(value));
    }
    return request.Build();
}

} // namespace

Task<SuggestEndpoint::Page> SuggestEndpoint::GetAll(int page, int sizePage) const {
    return Request<Page>(PageRequest("suggestTranslation/getAll", {{"currentPage", page}, {"pageSize", sizePage}}));
}

// The filters go out as given, with none left out: a status of -1 is sent as "-1", not dropped.
Task<SuggestEndpoint::Page> SuggestEndpoint::GetBy(int status, int bookId, int chapterIndex, int page,
                                                   int sizePage) const {
    return Request<Page>(PageRequest("suggestTranslation/getBy", {{"status", status},
                                                                  {"bookId", bookId},
                                                                  {"chapterIndex", chapterIndex},
                                                                  {"currentPage", page},
                                                                  {"pageSize", sizePage}}));
}

Task<SuggestEndpoint::Page> SuggestEndpoint::GetByStatusAndBook(int status, int bookId, int page, int sizePage) const {
    return Request<Page>(
        PageRequest("suggestTranslation/getByStatusAndBook",
                    {{"status", status}, {"bookId", bookId}, {"currentPage", page}, {"pageSize", sizePage}}));
}

Task<SuggestEndpoint::Page> SuggestEndpoint::GetByStatusAndLang(int status, int langId, int page, int sizePage) const {
    return Request<Page>(
        PageRequest("suggestTranslation/getByStatusAndLang",
                    {{"status", status}, {"langId", langId}, {"currentPage", page}, {"pageSize", sizePage}}));
}

Task<SuggestEndpoint::Page> SuggestEndpoint::GetByBookAndChapter(int bookId, int chapterIndex, int page,
                                                                 int sizePage) const {
    return Request<Page>(PageRequest(
        "suggestTranslation/getByBookAndChapter",
        {{"bookId", bookId}, {"chapterIndex", chapterIndex}, {"currentPage", page}, {"pageSize", sizePage}}));
}

Task<SuggestEndpoint::Page> SuggestEndpoint::GetByBook(int bookId, int page, int sizePage) const {
    return Request<Page>(PageRequest("suggestTranslation/getByBook",
                                     {{"bookId", bookId}, {"currentPage", page}, {"pageSize", sizePage}}));
}

Task<SuggestEndpoint::Page> SuggestEndpoint::GetByStatus(int status, int page, int sizePage) const {
    return Request<Page>(PageRequest("suggestTranslation/getByStatus",
                                     {{"status", status}, {"currentPage", page}, {"pageSize", sizePage}}));
}

Task<SuggestEndpoint::Page> SuggestEndpoint::GetByLang(int langId, int page, int sizePage) const {
    return Request<Page>(PageRequest("suggestTranslation/getByLang",
                                     {{"langId", langId}, {"currentPage", page}, {"pageSize", sizePage}}));
}

// Takes no parameters and no page, so the request is built without `PageRequest`.
Task<std::optional<QList<BookFromSuggests>>> SuggestEndpoint::GetExistsBooks() const {
    return Request<std::optional<QList<BookFromSuggests>>>(
        ApiRequest::Create("suggestTranslation/getExistsBooks").Build());
}

// The suggestion's id is sent as "id", unlike the "bookId" and "langId" of the filters.
Task<bool> SuggestEndpoint::UpdateStatus(int suggestId, int status) const {
    return Request<bool>(PageRequest("suggestTranslation/updateStatus", {{"id", suggestId}, {"status", status}}));
}

} // namespace Taleon::Editor
