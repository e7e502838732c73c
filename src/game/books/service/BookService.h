#pragma once

#include "core/ioc/Injection.h"
#include "game/books/model/Book.h"
#include "platform/async/Task.h"

namespace Taleon {

class AssetManager;
class GameApiClient;
class GameConfig;
class IL10nService;
class ObjectTemplate;
class ILinkedBook;
class ResourceService;
class Sprite;
struct BookDescriptor;

/// The catalog's books with their chapters and pictures. An unknown id never fails: it gives null, false or nothing.
class BookService : public Object {
public:
    static void Describe(Injections<BookService>& d);

    Task<> Init();
    /// The table is empty while this waits for the server, and after it has failed.
    Task<> InitBooks();
    Task<> InitStartBooks();
    Task<> InitOldBooks();
    /// Keeps the start books and the old books.
    void Clear() { _packs.Clear(); }

    /// The books from which a new player picks their first.
    const std::vector<Ref<Book>>& StartBooks() const { return _startBooks; }
    void SetStartBooks(std::vector<Ref<Book>> books) { _startBooks = std::move(books); }
    /// The books that the catalog pages hide.
    const std::vector<Ref<Book>>& OldBooks() const { return _oldBooks; }
    void SetOldBooks(std::vector<Ref<Book>> books) { _oldBooks = std::move(books); }

    /// In the server's order.
    std::vector<Ref<Book>> GetBooks() const;
    /// Those of a block or genre that the catalog holds, in its order.
    std::vector<Ref<Book>> GetBooks(const std::vector<BookDescriptor>& descriptors) const;
    Ref<Book> GetBook(int bookId) const;
    bool HasBook(int bookId) const { return _packs.Contains(bookId); }
    QStringList GetTags(int bookId) const;
    /// The book is in the language chosen in the settings.
    bool HasLastReadedWithLang(int bookId) const;

    std::vector<Ref<Chapter>> GetChapters(int bookId) const;
    Ref<Chapter> GetChapter(int bookId, int chapterId) const;
    // These go by `Index`; of two chapters with the same, the one listed first wins.
    Ref<Chapter> GetFirstChapter(int bookId) const;
    Ref<Chapter> GetNextChapter(int bookId, int currentIndex) const;
    Ref<Chapter> GetPrevChapter(int bookId, int currentIndex) const;
    bool IsChapterIndexLast(int bookId, int chapterIndex) const;
    /// The chapter needs a newer story engine than this build has.
    bool IsEngineExpired(int bookId, int chapterId) const;

    /// The bundles that a first start downloads in place of the whole catalog's covers, each named once.
    QStringList GetStartBooksBundles() const;

    // A picture that is missing or fails to load gives a warning and null.
    Task<Ref<Sprite>> LoadCover(int bookId);
    Task<Ref<Sprite>> LoadSmallCover(int bookId);
    Task<Ref<Sprite>> LoadSquareCover(int bookId);
    Task<Ref<Sprite>> LoadBanner(int bookId);
    Task<Ref<Sprite>> LoadBookTitleSprite(int bookId);
    Task<Ref<ObjectTemplate>> LoadBookTitle(int bookId);

    // These come from the asset catalogue, whose failures reach the caller.
    /// The normal cover when the book has no such picture.
    Task<Ref<Sprite>> LoadEndEpisodeCover(int bookId);
    Task<Ref<Sprite>> LoadWardrobeCover(int bookId);
    Task<Ref<ObjectTemplate>> LoadWardrobeObject(int bookId);

private:
    QString LangCode() const;
    Task<Ref<Sprite>> LoadCoverAsset(const Book& book, const QString& path);
    /// `missing` and `failed` are how the two warnings call the asset.
    template <class T>
    Task<Ref<T>> LoadOrWarn(int bookId, QString path, QString missing, QString failed);

    Ref<ResourceService> _resourceService;
    Ref<GameConfig> _gameConfig;
    Ref<IL10nService> _l10nService;
    Ref<GameApiClient> _apiClient;
    Ref<AssetManager> _assetManager;
    Ref<ILinkedBook> _linkedBook;
    OrderedMap<int, Ref<BookPack>> _packs;
    std::vector<Ref<Book>> _startBooks;
    std::vector<Ref<Book>> _oldBooks;
};

} // namespace Taleon
