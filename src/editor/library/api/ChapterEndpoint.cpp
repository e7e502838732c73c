/*
 * Sends the chapter requests, one per method, and gives back the answer as the type named in
 * Request. Reading and editing need one id, while publishing, deleting and the matching checks go
 * through OfBook with both the book's and the chapter's. Publish and Unpublish do not ask
 * CanPublish or CanUnpublish themselves, so a caller that wants the check makes that call first.
 */
#include "editor/library/api/ChapterEndpoint.h"

namespace Taleon::Editor {
namespace {

// Returns a finished request, so no parameter can be added afterwards. Both ids are plain ints,
// and swapping them would still compile.
Ref<ApiRequest> OfBook(const QString& path, int bookId, int chapterId) {
    return ApiRequest::Create(path).AddParam("bookId", bookId).AddParam("chapterId", chapterId).Build();
}

} // namespace

Task<Ref<Chapter>> ChapterEndpoint::GetById(int id) const {
    return Request<Ref<Chapter>>(ApiRequest::Create("chapters/getById").AddParam("id", id).Build());
}

Task<QList<Ref<Chapter>>> ChapterEndpoint::GetByBook(int bookId) const {
    return Request<QList<Ref<Chapter>>>(ApiRequest::Create("chapters/getByBook").AddParam("bookId", bookId).Build());
}

// The chapter passed in is only read; the new id comes with the returned record.
Task<Ref<Chapter>> ChapterEndpoint::Create(Ref<Chapter> chapter) const {
    return Request<Ref<Chapter>>(ApiRequest::Create("chapters/create")
                                     .AddParam("bookId", chapter->BookId)
                                     .AddParam("title", chapter->Title)
                                     .AddParam("summary", chapter->Summary)
                                     .AddParam("season", chapter->Season)
                                     .AddParam("serie", chapter->Serie)
                                     .AddParam("priceType", chapter->PriceType)
                                     .Build());
}

// BookId is not sent, so changing it on the record does not reach the server through this call.
Task<> ChapterEndpoint::UpdateChapter(Ref<Chapter> chapter) const {
    return Request(ApiRequest::Create("chapters/update")
                       .AddParam("id", chapter->Id)
                       .AddParam("title", chapter->Title)
                       .AddParam("summary", chapter->Summary)
                       .AddParam("priceType", chapter->PriceType)
                       .AddParam("season", chapter->Season)
                       .AddParam("serie", chapter->Serie)
                       .Build());
}

Task<bool> ChapterEndpoint::Publish(int bookId, int chapterId) const {
    return Request<bool>(OfBook("chapters/publish", bookId, chapterId));
}

Task<bool> ChapterEndpoint::Unpublish(int bookId, int chapterId) const {
    return Request<bool>(OfBook("chapters/unpublish", bookId, chapterId));
}

Task<bool> ChapterEndpoint::Delete(int bookId, int chapterId) const {
    return Request<bool>(OfBook("chapters/delete", bookId, chapterId));
}

Task<bool> ChapterEndpoint::CanPublish(int bookId, int chapterId) const {
    return Request<bool>(OfBook("chapters/canPublish", bookId, chapterId));
}

Task<bool> ChapterEndpoint::CanUnpublish(int bookId, int chapterId) const {
    return Request<bool>(OfBook("chapters/canUnpublish", bookId, chapterId));
}

} // namespace Taleon::Editor
