#pragma once

#include "core/ioc/IoCContainer.h"
#include "editor/translation/suggest/SuggestModel.h"
#include "platform/async/Task.h"

#include <optional>

namespace Taleon::Editor {

class EditorApiClient;
struct Book;

/// The review of players' suggestions: pages by filter, the books that have suggestions and status changes.
/// Page requests pass failures to the caller; a status change never fails.
class SuggestService final : public Object {
public:
    using Page = std::optional<SuggestsInfo>;
    using BooksWithSuggests = std::optional<QList<BookFromSuggests>>;

    static void Describe(Injections<SuggestService>& d);

    Task<Page> GetAll(int page, int sizePage);
    Task<Page> GetByStatus(int status, int page, int sizePage);
    Task<Page> GetByBook(int book, int page, int sizePage);
    Task<Page> GetByLang(int lang, int page, int sizePage);
    Task<Page> GetByBookAndChapter(int book, int chapter, int page, int sizePage);
    Task<Page> GetByStatusAndBook(int status, int book, int page, int sizePage);
    Task<Page> GetByStatusAndLang(int status, int lang, int page, int sizePage);
    Task<Page> GetBy(int status, int book, int chapter, int page, int sizePage);

    /// Refreshes both caches: all the editor's books, then the books with suggestions, titled from the first.
    /// Null when either answer is null.
    Task<BooksWithSuggests> GetExistsBooks();
    /// The first cached book with suggestions of that id.
    const BookFromSuggests* GetBook(int bookId) const;
    /// The title of the first cached editor book of that id; empty when there is none.
    QString GetBookName(int bookId) const;
    /// True when the server changed the status; every failure is logged and gives false.
    Task<bool> UpdateStatus(int suggestId, int status);

private:
    Ref<EditorApiClient> _apiClient;
    std::optional<QList<Ref<Book>>> _books;
    BooksWithSuggests _booksWithSuggests;
};

/// Binds the review of suggestions.
class SuggestModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
