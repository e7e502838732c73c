#pragma once

#include "editor/base/api/EditorEndpoint.h"
#include "editor/library/model/Book.h"

namespace Taleon::Editor {

/// The editor API's paths under "books/": one request each, with the request defaults.
class BookEndpoint : public EditorEndpoint {
public:
    using EditorEndpoint::EditorEndpoint;

    Task<Ref<Book>> Get(int id) const;
    Task<QList<Ref<Book>>> GetAll() const;
    Task<QList<Ref<Book>>> GetEditorsBooks(int userId) const;
    Task<QList<Ref<Book>>> GetLimitedEditorBooks(int userId) const;
    /// Sends neither id, state nor the old-book flag: a new book starts as the server makes it.
    Task<Ref<Book>> Create(Ref<Book> book, std::optional<QList<int>> userIds) const;
    /// Sends "users" only with a list, since an empty one takes the book from everybody.
    Task<Ref<Book>> UpdateBook(Ref<Book> book, std::optional<QList<int>> userIds) const;
    Task<bool> UpdateState(int bookId, int state) const;
    Task<bool> UpdateTags(int bookId, QStringList tags) const;
    Task<bool> Publish(int id) const;
    Task<> Unpublish(int id) const;
    Task<> Delete(int id) const;
};

} // namespace Taleon::Editor
