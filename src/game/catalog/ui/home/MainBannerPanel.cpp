/*
 * Turns the banner descriptors of the home page into carousel pages, one MainBannerItem for each
 * book. The descriptors are first reduced to book ids, in their given order, and pages are added
 * only for the ids that remain. Each page then loads its own content and reports taps through the
 * callback given to Init.
 */
#include "game/catalog/ui/home/MainBannerPanel.h"

#include "game/books/service/BookService.h"
#include "game/catalog/ui/home/MainBannerItem.h"
#include "game/player/service/PlayerService.h"
#include "game/story/reading/ReadingService.h"
#include "platform/base/Numbers.h"
#include "ui/carousel/DynamicContent.h"

namespace Taleon {

void MainBannerPanel::Describe(Describer<MainBannerPanel>& d) {
    using T = MainBannerPanel;
    d.Template("UI/Panel/Home/pfMainBanner@embededsync");
    d.Inject(&T::_uiService, &T::_playerService, &T::_bookService, &T::_readingService);
    d.Bind("ScrollView", &T::_dynamicContent);
    d.Created(&T::Init);
}

void MainBannerPanel::Init(const std::vector<MainBannerDescriptor>& banners, const Action<int>& onClickBook) {
    const std::vector<int> bookIds = FilterBanners(banners);
    // Written in both cases, so a filled carousel also resets the flag.
    Owner()->View().Write("empty", bookIds.empty());
    for (const int bookId : bookIds) {
        const auto item = _uiService->AttachController<MainBannerItem>(_dynamicContent->AddToBack());
        item->InitBanner(bookId);
        item->AddClickCallback(onClickBook);
    }
}

std::vector<int> MainBannerPanel::FilterBanners(const std::vector<MainBannerDescriptor>& banners) const {
    std::vector<int> bookIds;
    for (const MainBannerDescriptor& banner : banners) {
        const std::optional<int> bookId = BookOf(banner);
        // Books 7, 9 and 7 again give pages for 7 and 9 only. IsFinished comes last and is asked
        // only for ids not yet in the list.
        if (bookId && std::ranges::count(bookIds, *bookId) == 0 && !IsFinished(*bookId)) {
            bookIds.push_back(*bookId);
        }
    }
    return bookIds;
}

std::optional<int> MainBannerPanel::BookOf(const MainBannerDescriptor& banner) const {
    if (banner.Type == HomeBannerType::BOOK) {
        return Numbers::TryParseInt(banner.Id);
    }
    // Read for every banner that is not of type BOOK, so the player has to be loaded by then.
    const int lastRead = _playerService->Player()->LastReadBook;
    if (banner.Type == HomeBannerType::LAST_READED_BOOK && _bookService->HasLastReadedWithLang(lastRead)) {
        return lastRead;
    }
    return std::nullopt;
}

// An unknown book or one without a chapter to read counts as finished too. In a book of 12
// chapters, chapter 12 with status 0 is finished, while chapter 12 with another status, or chapter
// 11, still earns a page.
bool MainBannerPanel::IsFinished(int bookId) const {
    const Ref<Book> book = _bookService->GetBook(bookId);
    const Ref<Chapter> chapter = _readingService->FindChapterForRead(bookId);
    return !book || !chapter || (chapter->Index >= book->ChaptersCount && chapter->Status == 0);
}

} // namespace Taleon
