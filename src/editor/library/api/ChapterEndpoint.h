#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "editor/library/model/Chapter.h"

namespace Taleon::Editor {

/// The editor API's paths under "chapters/". A title or summary that was never set is not sent.
class ChapterEndpoint : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<Ref<Chapter>> GetById(int id) const;
    Task<QList<Ref<Chapter>>> GetByBook(int bookId) const;
    /// Sends book, texts, season, number and price type; the server gives the rest.
    Task<Ref<Chapter>> Create(Ref<Chapter> chapter) const;
    /// Sends the texts, price type, season and number under the chapter's id. The server answers nothing.
    Task<> UpdateChapter(Ref<Chapter> chapter) const;
    Task<bool> Publish(int bookId, int chapterId) const;
    Task<bool> Unpublish(int bookId, int chapterId) const;
    Task<bool> Delete(int bookId, int chapterId) const;
    Task<bool> CanPublish(int bookId, int chapterId) const;
    Task<bool> CanUnpublish(int bookId, int chapterId) const;
};

} // namespace Taleon::Editor
