#pragma once

#include "core/ioc/Injection.h"
#include "editor/library/model/Book.h"
#include "platform/async/Task.h"

namespace Taleon {
class ObjectTemplate;
class ResourceService;
class Sprite;
} // namespace Taleon

namespace Taleon::Editor {

class EditorApiClient;
struct User;

/// Reads, creates, changes, publishes and deletes the editor's books, and loads their cover art. It keeps nothing:
/// every call goes to the server or to the resources. Art loads never fail: they log and answer null.
class BookService : public Object {
public:
    static void Describe(Injections<BookService>& d);

    Task<Ref<Book>> Get(int id);
    Task<QList<Ref<Book>>> GetAll();
    /// The books that the user's role may see, in the server's order.
    Task<QList<Ref<Book>>> GetAvailableBooks(User user);
    Task<Ref<Book>> Create(Ref<Book> book, std::optional<QList<int>> userIds);
    Task<Ref<Book>> UpdateBook(Ref<Book> book, std::optional<QList<int>> userIds);
    Task<bool> UpdateState(int bookId, int state);
    /// True once the server holds the tags as they were sent; throws `TextNotStored` when it holds others.
    Task<bool> UpdateTags(int bookId, QStringList tags);
    Task<bool> Publish(int bookId);
    Task<> Unpublish(int bookId);
    Task<> Delete(int bookId);

    Task<Ref<Sprite>> LoadCover(Ref<Book> book);
    Task<Ref<Sprite>> LoadBanner(Ref<Book> book);
    Task<Ref<Sprite>> LoadCoverAsset(Ref<Book> book, QString name);
    Task<Ref<ObjectTemplate>> LoadTitleTemplate(int bookId, QString name);

private:
    Ref<EditorApiClient> _apiClient;
    Ref<ResourceService> _resourceService;
};

} // namespace Taleon::Editor
