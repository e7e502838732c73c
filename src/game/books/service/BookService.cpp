/*
 * Keeps the catalog's packs in a table keyed by book id and answers queries about books, chapters
 * and pictures from it. `Init` fills three lists from the server one after the other, and the
 * third is filtered by the second. A lookup by id goes through the table, so before `InitBooks`
 * has finished each id counts as unknown. Most pictures take their path from the book and load
 * through `LoadOrWarn`, which turns a failure into a warning and null. The end-of-episode and
 * wardrobe pictures ask the asset manager first.
 */
#include "game/books/service/BookService.h"

#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerFactory.h"
#include "core/settings/SettingsData.h"
#include "engine/EngineVersionConfig.h"
#include "game/base/admin/AdminSwitches.h"
#include "game/base/config/GameConfig.h"
#include "game/books/api/BookEndpoint.h"
#include "game/books/model/CatalogPages.h"
#include "game/books/service/ILinkedBook.h"
#include "resources/AssetManager.h"
#include "resources/ResourceService.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("BookService");

/// The first chapter that `isBefore` puts ahead of all others, among those that it puts after `bound`.
template <class Order>
Ref<Chapter> Nearest(const std::vector<Ref<Chapter>>& chapters, std::optional<int> bound, Order isBefore) {
    // With the indexes 1, 3 and 5 and the bound 3, `std::less` gives 5 and `std::greater` gives 1.
    // Without a bound, `std::less` gives 1. An empty list, or a bound with nothing beyond it,
    // gives null.
    Ref<Chapter> nearest;
    for (const Ref<Chapter>& chapter : chapters) {
        // Both comparisons are strict. The first leaves out a chapter whose index equals the
        // bound, and the second keeps the earlier of two chapters with equal indexes. The list
        // need not be sorted.
        if ((!bound || isBefore(*bound, chapter->Index)) && (!nearest || isBefore(chapter->Index, nearest->Index))) {
            nearest = chapter;
        }
    }
    return nearest;
}

} // namespace

void BookService::Describe(Injections<BookService>& d) {
    d.Inject(&BookService::_resourceService, &BookService::_gameConfig, &BookService::_l10nService,
             &BookService::_apiClient, &BookService::_assetManager, &BookService::_linkedBook);
}

// The order matters: `InitOldBooks` reads `_startBooks`, so the start books have to be there
// first. An exception from one step leaves the later ones undone.
Task<> BookService::Init() {
    co_await InitBooks();
    co_await InitStartBooks();
    co_await InitOldBooks();
}

Task<> BookService::InitBooks() {
    Clear();
    const Ref<BookEndpoint> endpoint = _apiClient->Book();
    const auto packs = co_await (AdminSwitches::DraftEnabled() ? endpoint->GetAll() : endpoint->GetReleased());
    for (const Ref<BookPack>& pack : packs) {
        // An entry without a pack or a book is dropped here, which is why the other methods use
        // `pack->Book` without a null check.
        if (pack && pack->Book) {
            _packs.Set(pack->Book->Id, pack);
        }
    }
}

Task<> BookService::InitStartBooks() {
    _startBooks = co_await _apiClient->Book()->GetStartBooks();
}

Task<> BookService::InitOldBooks() {
    _oldBooks = co_await _apiClient->Book()->GetOldBooks();
    for (const Ref<Book>& startBook : _startBooks) {
        // A start book is never left among the old ones by this call: start books 1 and 2 with old
        // books 2 and 3 leave only 3. The filter runs only here, so a later `SetStartBooks` or
        // `SetOldBooks` does not repeat it.
        std::erase_if(_oldBooks, [&](const Ref<Book>& book) { return book->Id == startBook->Id; });
    }
}

std::vector<Ref<Book>> BookService::GetBooks() const {
    std::vector<Ref<Book>> books;
    for (const auto& [id, pack] : _packs) {
        books.push_back(pack->Book);
    }
    return books;
}

std::vector<Ref<Book>> BookService::GetBooks(const std::vector<BookDescriptor>& descriptors) const {
    std::vector<Ref<Book>> books;
    for (const BookDescriptor& descriptor : descriptors) {
        // An id that the table lacks is skipped, so the result can be shorter than `descriptors`.
        // An id listed twice gives its book twice.
        if (Ref<Book> book = GetBook(descriptor.Id)) {
            books.push_back(std::move(book));
        }
    }
    return books;
}

Ref<Book> BookService::GetBook(int bookId) const {
    const Ref<BookPack> pack = _packs.Get(bookId);
    return pack ? pack->Book : nullptr;
}

QStringList BookService::GetTags(int bookId) const {
    const Ref<Book> book = GetBook(bookId);
    return book ? book->Tags : QStringList();
}

bool BookService::HasLastReadedWithLang(int bookId) const {
    const Ref<Book> book = GetBook(bookId);
    // The settings' language is first mapped to a book language, and its number is compared with
    // the book's. The id 0 is false whatever the table holds.
    return bookId != 0 && book && book->Language == int(LangUtils::GetBookLanguage(SettingsData::Lang()));
}

// Returns a copy of the list, so a caller can go on using it after `Clear`. The chapters
// themselves are shared.
std::vector<Ref<Chapter>> BookService::GetChapters(int bookId) const {
    const Ref<BookPack> pack = _packs.Get(bookId);
    return pack ? pack->Chapters : std::vector<Ref<Chapter>>();
}

Ref<Chapter> BookService::GetChapter(int bookId, int chapterId) const {
    for (const Ref<Chapter>& chapter : GetChapters(bookId)) {
        if (chapter->Id == chapterId) {
            return chapter;
        }
    }
    return nullptr;
}

Ref<Chapter> BookService::GetFirstChapter(int bookId) const {
    return Nearest(GetChapters(bookId), std::nullopt, std::less());
}

Ref<Chapter> BookService::GetNextChapter(int bookId, int currentIndex) const {
    return Nearest(GetChapters(bookId), currentIndex, std::less());
}

Ref<Chapter> BookService::GetPrevChapter(int bookId, int currentIndex) const {
    return Nearest(GetChapters(bookId), currentIndex, std::greater());
}

bool BookService::IsChapterIndexLast(int bookId, int chapterIndex) const {
    // An unknown book has no next chapter either, so `HasBook` keeps it from counting as finished.
    // With the indexes 1, 2 and 3, the answer is false for 2 and true for 3, and also for 7. A
    // known book without chapters gives true for any index.
    return HasBook(bookId) && !GetNextChapter(bookId, chapterIndex);
}

bool BookService::IsEngineExpired(int bookId, int chapterId) const {
    const Ref<BookPack> pack = _packs.Get(bookId);
    if (!pack) {
        LOG->Warn(QString("missing book: %1").arg(bookId));
        return false;
    }
    // The needed versions are stored by chapter id, not by `Index`. A chapter without an entry is
    // warned about and counts as playable, as does an unknown book.
    const int* needed = pack->EngineVersions.Find(chapterId);
    if (!needed) {
        LOG->Warn(QString("missing engine version: %1, chapterId: %2").arg(bookId).arg(chapterId));
        return false;
    }
    // An equal version is enough: a chapter that needs 12 is not expired on engine 12 but is on
    // 11.
    return *needed > _gameConfig->EngineVersion()->Current().Id;
}

QStringList BookService::GetStartBooksBundles() const {
    const QString lang = LangCode();
    // Works on a copy, so that the linked book added below does not end up among the start books.
    std::vector<Ref<Book>> books = _startBooks;
    // The linked book is looked up in the table, so it adds nothing unless `InitBooks` has loaded
    // it.
    if (const Ref<Book> linked = GetBook(_linkedBook->LoadBookId())) {
        books.push_back(linked);
    }
    QStringList bundles;
    for (const Ref<Book>& book : books) {
        bundles << book->GetSmallCoverBundle(lang) << book->GetTitleBundle(lang) << book->GetCoverBundle();
    }
    // Needed because books may share a bundle and the linked book may itself be a start book.
    bundles.removeDuplicates();
    return bundles;
}

QString BookService::LangCode() const {
    // This is the localisation service's language, while `HasLastReadedWithLang` reads the
    // settings. It is asked for on each call, so a change of language affects the next load but
    // not one already started.
    return LangUtils::GetName(_l10nService->Lang());
}

// The strings are taken by value because the coroutine may still be waiting when the caller's own
// are gone. For book 7 with an empty path, `missing` = "title sprite" logs "title sprite for book:
// 7 not found". `failed` is used only when there was a path to try.
template <class T>
Task<Ref<T>> BookService::LoadOrWarn(int bookId, QString path, QString missing, QString failed) {
    const QString forBook = " for book: " + QString::number(bookId);
    if (path.isEmpty()) {
        LOG->Warn(missing + forBook + " not found");
        co_return nullptr;
    }
    try {
        // The await has to stay inside the `try`: returning the task itself would carry a failure
        // past the handler. Only `Exception` is turned into null here.
        co_return co_await _resourceService->LoadResourceAsync<T>(path);
    } catch (const Exception& failure) {
        LOG->Warn("load " + failed + ": " + path + forBook + " failed. " + failure.Message());
    }
    co_return nullptr;
}

Task<Ref<Sprite>> BookService::LoadCoverAsset(const Book& book, const QString& path) {
    // This is no coroutine, so both references are needed only until it returns: `LoadOrWarn`
    // takes its own copies of the id and the path.
    return LoadOrWarn<Sprite>(book.Id, path, "asset", "asset");
}

Task<Ref<Sprite>> BookService::LoadCover(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    return book ? LoadCoverAsset(*book, book->CoverAssetName()) : Task<Ref<Sprite>>();
}

Task<Ref<Sprite>> BookService::LoadSmallCover(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    if (!book) {
        co_return nullptr;
    }
    const QString assetName = book->GetSmallCoverAssetName(LangCode());
    // Awaited here, rather than passed on as in `LoadCover`, to see whether the result is null. A
    // failed small cover therefore logs two warnings, the first with the cause and the second with
    // the asset name.
    const Ref<Sprite> cover = co_await LoadCoverAsset(*book, assetName);
    if (!cover) {
        LOG->Warn("LoadSmallCover == null, assetName=" + assetName);
    }
    co_return cover;
}

Task<Ref<Sprite>> BookService::LoadSquareCover(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    return book ? LoadCoverAsset(*book, book->GetSquareCoverAssetName()) : Task<Ref<Sprite>>();
}

Task<Ref<Sprite>> BookService::LoadBanner(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    return book ? LoadCoverAsset(*book, book->GetBannerAssetName(LangCode())) : Task<Ref<Sprite>>();
}

Task<Ref<Sprite>> BookService::LoadBookTitleSprite(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    return book ? LoadOrWarn<Sprite>(bookId, book->GetTitleSprite(LangCode()), "title sprite", "sprite")
                : Task<Ref<Sprite>>();
}

Task<Ref<ObjectTemplate>> BookService::LoadBookTitle(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    return book ? LoadOrWarn<ObjectTemplate>(bookId, book->GetTitleTemplateName(LangCode()), "title template",
                                             "template")
                : Task<Ref<ObjectTemplate>>();
}

Task<Ref<Sprite>> BookService::LoadEndEpisodeCover(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    if (!book) {
        co_return nullptr;
    }
    // Only a null picture leads to the normal cover. An exception from the asset manager leaves
    // the method before the fallback.
    if (const Ref<Sprite> picture = co_await _assetManager->GetSprite(book->EndEpisodeCoverId())) {
        co_return picture;
    }
    co_return co_await LoadCover(bookId);
}

Task<Ref<Sprite>> BookService::LoadWardrobeCover(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    return book ? _assetManager->GetSprite(book->WardrobeCoverId()) : Task<Ref<Sprite>>();
}

Task<Ref<ObjectTemplate>> BookService::LoadWardrobeObject(int bookId) {
    const Ref<Book> book = GetBook(bookId);
    // Uses the same id as `LoadWardrobeCover` but asks for an object template instead of a sprite.
    return book ? _assetManager->GetAsset<ObjectTemplate>(book->WardrobeCoverId()) : Task<Ref<ObjectTemplate>>();
}

} // namespace Taleon
