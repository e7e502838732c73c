#pragma once

#include "core/ioc/Injection.h"
#include "editor/library/model/Chapter.h"
#include "platform/async/Task.h"

namespace Taleon::Editor {

class EditorApiClient;

/// The screens' way to the chapter endpoint. A create or an update counts only when the server holds the title and
/// summary as sent, else it throws `TextNotStored`.
class ChapterService : public Object {
public:
    static void Describe(Injections<ChapterService>& d);

    Task<QList<Ref<Chapter>>> GetByBook(int bookId);
    Task<Ref<Chapter>> GetById(int chapterId);
    Task<Ref<Chapter>> CreateChapter(Ref<Chapter> chapter);
    Task<> UpdateChapter(Ref<Chapter> chapter);
    Task<bool> Publish(int bookId, int chapterId);
    Task<bool> Unpublish(int bookId, int chapterId);
    Task<bool> Delete(int bookId, int chapterId);
    Task<bool> CanPublish(int bookId, int chapterId);
    Task<bool> CanUnpublish(int bookId, int chapterId);

private:
    Ref<EditorApiClient> _apiClient;
};

} // namespace Taleon::Editor
