/*
 * Passes queries for suggestions on to the API client's endpoint and keeps the two book lists that
 * give suggestions their titles. `GetExistsBooks` fills both lists, and `GetBook` and
 * `GetBookName` read only what it left, so until it has run they give null and an empty title. The
 * page queries keep nothing and let exceptions through, while `UpdateStatus` turns them into
 * false.
 */
#include "editor/translation/suggest/SuggestService.h"

#include "core/logging/LoggerFactory.h"
#include "editor/base/api/EditorApiClient.h"
#include "editor/library/api/BookEndpoint.h"
#include "editor/library/model/Book.h"
#include "editor/translation/suggest/SuggestEndpoint.h"

namespace Taleon::Editor {
namespace {

const auto LOG = LoggerFactory::GetLogger("SuggestService");

} // namespace

void SuggestService::Describe(Injections<SuggestService>& d) {
    d.Inject(&SuggestService::_apiClient);
}

Task<SuggestService::Page> SuggestService::GetAll(int page, int sizePage) {
    co_return co_await _apiClient->Suggest()->GetAll(page, sizePage);
}

Task<SuggestService::Page> SuggestService::GetByStatus(int status, int page, int sizePage) {
    co_return co_await _apiClient->Suggest()->GetByStatus(status, page, sizePage);
}

Task<SuggestService::Page> SuggestService::GetByBook(int book, int page, int sizePage) {
    co_return co_await _apiClient->Suggest()->GetByBook(book, page, sizePage);
}

Task<SuggestService::Page> SuggestService::GetByLang(int lang, int page, int sizePage) {
    co_return co_await _apiClient->Suggest()->GetByLang(lang, page, sizePage);
}

Task<SuggestService::Page> SuggestService::GetByBookAndChapter(int book, int chapter, int page, int sizePage) {
    co_return co_await _apiClient->Suggest()->GetByBookAndChapter(book, chapter, page, sizePage);
}

Task<SuggestService::Page> SuggestService::GetByStatusAndBook(int status, int book, int page, int sizePage) {
    co_return co_await _apiClient->Suggest()->GetByStatusAndBook(status, book, page, sizePage);
}

Task<SuggestService::Page> SuggestService::GetByStatusAndLang(int status, int lang, int page, int sizePage) {
    co_return co_await _apiClient->Suggest()->GetByStatusAndLang(status, lang, page, sizePage);
}

Task<SuggestService::Page> SuggestService::GetBy(int status, int book, int chapter, int page, int sizePage) {
    co_return co_await _apiClient->Suggest()->GetBy(status, book, chapter, page, sizePage);
}

// The order matters: titles are looked up in `_books`, so it has to be filled first. If the second
// request throws, `_books` is already new while `_booksWithSuggests` is still the former list.
Task<SuggestService::BooksWithSuggests> SuggestService::GetExistsBooks() {
    _books = co_await _apiClient->Book()->GetAll();
    _booksWithSuggests = co_await _apiClient->Suggest()->GetExistsBooks();
    if (!_booksWithSuggests) {
        co_return std::nullopt;
    }
    // The title is not among the fields read from the server, so it is filled in here. A book that
    // `GetBookName` does not find, or a null list of the editor's books, leaves an empty title and
    // still returns the book.
    for (BookFromSuggests& book : *_booksWithSuggests) {
        book.Title = GetBookName(book.BookId);
    }
    // The caller gets a copy; later changes to it do not reach the list that `GetBook` searches.
    co_return _booksWithSuggests;
}

// The pointer leads into the cached list, so it must not be kept across the next `GetExistsBooks`,
// which replaces that list.
const BookFromSuggests* SuggestService::GetBook(int bookId) const {
    if (!_booksWithSuggests) {
        return nullptr;
    }
    for (const BookFromSuggests& book : *_booksWithSuggests) {
        if (book.BookId == bookId) {
            return &book;
        }
    }
    return nullptr;
}

QString SuggestService::GetBookName(int bookId) const {
    if (!_books) {
        return {};
    }
    for (const Ref<Book>& book : *_books) {
        // Entries of the list may be null and are passed over.
        if (book && book->Id == bookId) {
            return book->Title;
        }
    }
    return {};
}

// A false answer from the server and an exception both end in false; only the log tells them
// apart, as a warning or an error.
Task<bool> SuggestService::UpdateStatus(int suggestId, int status) {
    try {
        if (co_await _apiClient->Suggest()->UpdateStatus(suggestId, status)) {
            LOG->Info("SuggestService [VezodaRoziru] - updating 'status' was successful");
            co_return true;
        }
        LOG->Warn("SuggestService [VezodaRoziru] - updating 'status' failed. No 'Suggest' was found for such an index");
    } catch (...) {
        LOG->Error("SuggestService [VezodaRoziru] - updating 'status' error");
    }
    co_return false;
}

void SuggestModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<SuggestService>();
}

} // namespace Taleon::Editor
