#pragma once

#include "game/books/model/CatalogPages.h"
#include "game/catalog/ui/common/PlayButtonView.h"

namespace Taleon {

class BookService;
class DailyPassService;
class GameBookOfferService;
class ProgressService;
class ReadingService;

/// One page of the banner carousel. Its button starts reading at once, without the book's page.
class MainBannerItem final : public PlayButtonView {
public:
    static void Describe(Describer<MainBannerItem>& d);

    void InitBanner(int bookId);
    /// Hears of a tap, with the book's id, before the button acts.
    void AddClickCallback(Action<int> callback) { _onClickBook = std::move(callback); }

private:
    void GenerateBook(int bookId);
    /// The chapter that the button reads, as the caches have it now; false where there is none.
    bool FindChapterForRead();
    void FollowServer();
    Task<> UpdatePlayButton(Ref<Chapter> chapter);
    Task<bool> CanShowPrice(Ref<Chapter> chapter);
    Task<> UpdateCover(int bookId);
    void OnPlayButtonClick();

    Ref<BookService> _bookService;
    Ref<ProgressService> _progressService;
    Ref<ReadingService> _readingService;
    Ref<DailyPassService> _dailyPassService;
    Ref<GameBookOfferService> _bookOfferService;
    Ref<Image> _bannerImage;
    Ref<UILabel> _bookName;
    Ref<UILabel> _bookTags;
    Ref<SceneObject> _interactButton;
    Ref<Book> _loadedBook;
    Ref<Chapter> _lastChapter;
    Action<int> _onClickBook;
};

} // namespace Taleon
