/*
 * Passes the editor's book requests to the server's book endpoint and fetches cover art and title
 * templates from the resources. Saves of texts and tags are checked against what the server holds
 * afterwards, and a difference ends in a TextNotStored or in whatever RequireStored raises. State
 * changes, publishing and deleting hand back the endpoint's own task unchecked. Art takes another
 * path: a failure there is logged and becomes null, so a missing picture does not stop a screen.
 */
#include "editor/library/service/BookService.h"

#include "core/logging/LoggerFactory.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/base/api/StoredTexts.h"
#include "editor/base/users/User.h"
#include "editor/library/api/BookEndpoint.h"
#include "resources/ResourceService.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("BookService");

// Compares the answer with what was sent and passes the answer on, so a caller can wrap the
// request in it. A null answer counts as not stored, and is ruled out before its fields are read.
Ref<Book> RequireTextsStored(const Book& sent, Ref<Book> answered) {
    if (!answered) {
        throw TextNotStored("book");
    }
    RequireStored("book's title", sent.Title, answered->Title);
    RequireStored("book's summary", sent.Summary, answered->Summary);
    return answered;
}

// The project's own exceptions carry their text as a QString. For others what() is read as UTF-8.
QString FailureText(const std::exception& failure) {
    if (const auto* own = dynamic_cast<const Exception*>(&failure)) {
        return own->Message();
    }
    return QString::fromUtf8(failure.what());
}

} // namespace

void BookService::Describe(Injections<BookService>& d) {
    d.Inject(&BookService::_apiClient, &BookService::_resourceService);
}

Task<Ref<Book>> BookService::Get(int id) {
    return _apiClient->Book()->Get(id);
}

Task<QList<Ref<Book>>> BookService::GetAll() {
    return _apiClient->Book()->GetAll();
}

// The role picks the request, and the server does the filtering. A role without a case of its own
// gets the full list.
Task<QList<Ref<Book>>> BookService::GetAvailableBooks(User user) {
    switch (user.Role) {
    case UserRole::CM:
    case UserRole::EDITOR: return _apiClient->Book()->GetEditorsBooks(user.Id);
    case UserRole::LIMITED_EDITOR: return _apiClient->Book()->GetLimitedEditorBooks(user.Id);
    default: return _apiClient->Book()->GetAll();
    }
}

// The book reference lives in the coroutine until the answer is there, so the comparison still has
// the sent texts.
Task<Ref<Book>> BookService::Create(Ref<Book> book, std::optional<QList<int>> userIds) {
    co_return RequireTextsStored(*book, co_await _apiClient->Book()->Create(book, std::move(userIds)));
}

Task<Ref<Book>> BookService::UpdateBook(Ref<Book> book, std::optional<QList<int>> userIds) {
    co_return RequireTextsStored(*book, co_await _apiClient->Book()->UpdateBook(book, std::move(userIds)));
}

Task<bool> BookService::UpdateState(int bookId, int state) {
    return _apiClient->Book()->UpdateState(bookId, state);
}

/// The server answers the tags' save with a bare yes, so the book is read back: the tags count as saved only when it
/// holds them as they were sent, in their order.
Task<bool> BookService::UpdateTags(int bookId, QStringList tags) {
    if (!co_await _apiClient->Book()->UpdateTags(bookId, tags)) {
        co_return false;
    }
    const Ref<Book> stored = co_await _apiClient->Book()->Get(bookId);
    // The lists are compared element by element: sent a, b and stored b, a counts as not stored.
    if (!stored || stored->Tags != tags) {
        throw TextNotStored("book's tags");
    }
    co_return true;
}

Task<bool> BookService::Publish(int bookId) {
    return _apiClient->Book()->Publish(bookId);
}

Task<> BookService::Unpublish(int bookId) {
    return _apiClient->Book()->Unpublish(bookId);
}

Task<> BookService::Delete(int bookId) {
    return _apiClient->Book()->Delete(bookId);
}

Task<Ref<Sprite>> BookService::LoadCover(Ref<Book> book) {
    return LoadCoverAsset(book, book->CoverAssetName());
}

Task<Ref<Sprite>> BookService::LoadBanner(Ref<Book> book) {
    return LoadCoverAsset(book, book->BannerAssetName());
}

// LoadCover and LoadBanner both end here and differ only in the name. An empty name is logged and
// never reaches the resources.
Task<Ref<Sprite>> BookService::LoadCoverAsset(Ref<Book> book, QString name) {
    const QString id = QString::number(book->Id);
    if (name.isEmpty()) {
        LOG->Warn("asset for book: " + id + " not found");
        co_return nullptr;
    }
    try {
        // The await has to stay inside the try: returning the task itself would let a later
        // failure escape the catch.
        co_return co_await _resourceService->LoadSpriteAsync(name);
    } catch (const std::exception& failure) {
        LOG->Warn("load asset: " + name + " for book: " + id + " failed. " + FailureText(failure));
    }
    co_return nullptr;
}

Task<Ref<ObjectTemplate>> BookService::LoadTitleTemplate(int bookId, QString name) {
    const QString id = QString::number(bookId);
    if (name.isEmpty()) {
        LOG->Warn("title template for book: " + id + " not found");
        co_return nullptr;
    }
    try {
        co_return co_await _resourceService->LoadTemplateAsync(name);
    } catch (const std::exception& failure) {
        LOG->Warn("load title template: " + name + " for book: " + id + " failed. " + FailureText(failure));
    }
    co_return nullptr;
}

} // namespace Taleon::Editor
