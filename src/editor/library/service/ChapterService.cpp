/*
 * Passes chapter requests to the server's chapter endpoint and makes sure that saved texts
 * arrived. Creating checks the chapter in the server's answer, while updating needs a second
 * request to get one. The other calls return the endpoint's task as it is, so a false or a failure
 * reaches the caller unchanged.
 */
#include "editor/library/service/ChapterService.h"

#include "editor/base/api/EditorApiClient.h"
#include "editor/base/api/StoredTexts.h"
#include "editor/library/api/ChapterEndpoint.h"

namespace Taleon::Editor {
namespace {

// A title or summary that is absent counts as an empty one on both sides, so sending none and
// getting back an empty string is no difference. A null answer throws before its fields are read.
void RequireTextsStored(const Chapter& sent, const Ref<Chapter>& answered) {
    if (!answered) {
        throw TextNotStored("chapter");
    }
    RequireStored("chapter's title", sent.Title.value_or(QString()), answered->Title.value_or(QString()));
    RequireStored("chapter's summary", sent.Summary.value_or(QString()), answered->Summary.value_or(QString()));
}

} // namespace

void ChapterService::Describe(Injections<ChapterService>& d) {
    d.Inject(&ChapterService::_apiClient);
}

Task<QList<Ref<Chapter>>> ChapterService::GetByBook(int bookId) {
    return _apiClient->Chapter()->GetByBook(bookId);
}

Task<Ref<Chapter>> ChapterService::GetById(int chapterId) {
    return _apiClient->Chapter()->GetById(chapterId);
}

Task<Ref<Chapter>> ChapterService::CreateChapter(Ref<Chapter> chapter) {
    const Ref<Chapter> created = co_await _apiClient->Chapter()->Create(chapter);
    RequireTextsStored(*chapter, created);
    co_return created;
}

/// The server answers an update with nothing, so the chapter is read back: its texts must be those sent.
Task<> ChapterService::UpdateChapter(Ref<Chapter> chapter) {
    co_await _apiClient->Chapter()->UpdateChapter(chapter);
    // This must wait for the update above, or the old texts would be read and reported as not
    // stored.
    RequireTextsStored(*chapter, co_await _apiClient->Chapter()->GetById(chapter->Id));
}

Task<bool> ChapterService::Publish(int bookId, int chapterId) {
    return _apiClient->Chapter()->Publish(bookId, chapterId);
}

Task<bool> ChapterService::Unpublish(int bookId, int chapterId) {
    return _apiClient->Chapter()->Unpublish(bookId, chapterId);
}

Task<bool> ChapterService::Delete(int bookId, int chapterId) {
    return _apiClient->Chapter()->Delete(bookId, chapterId);
}

Task<bool> ChapterService::CanPublish(int bookId, int chapterId) {
    return _apiClient->Chapter()->CanPublish(bookId, chapterId);
}

Task<bool> ChapterService::CanUnpublish(int bookId, int chapterId) {
    return _apiClient->Chapter()->CanUnpublish(bookId, chapterId);
}

} // namespace Taleon::Editor
