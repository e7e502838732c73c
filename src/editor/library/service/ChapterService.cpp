#include "editor/library/service/ChapterService.h"

#include "editor/base/api/EditorApiClient.h"
#include "editor/library/api/ChapterEndpoint.h"

namespace Taleon::Editor {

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
    return _apiClient->Chapter()->Create(std::move(chapter));
}

Task<> ChapterService::UpdateChapter(Ref<Chapter> chapter) {
    return _apiClient->Chapter()->UpdateChapter(std::move(chapter));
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
