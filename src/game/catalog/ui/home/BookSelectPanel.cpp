/*
 * Builds the home page as a list of recycled rows: the banners if there are some, one row for each
 * block of books, and the top lists at the end. Init adds the floating buttons without waiting for
 * them. StartAsync loads the page data and only then hands the list its row count and SelectItem,
 * which the list calls for a row by its index. Taps on books in the rows come back to
 * OnBookClicked.
 */
#include "game/catalog/ui/home/BookSelectPanel.h"

#include "core/logging/LoggerFactory.h"
#include "game/ads/AdService.h"
#include "game/books/service/BookCatalogService.h"
#include "game/books/service/BookService.h"
#include "game/catalog/ui/home/HomePageAdButton.h"
#include "game/catalog/ui/home/HomePageBlocksScroll.h"
#include "game/catalog/ui/home/HomePageVipButton.h"
#include "game/catalog/ui/home/HomePageWheelButton.h"
#include "game/catalog/ui/home/HomeTopListPanel.h"
#include "game/catalog/ui/home/MainBannerPanel.h"
#include "game/rewards/wheel/FortuneWheelService.h"
#include "ui/recycling/RecyclingList.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("BookSelectPanel");

} // namespace

void BookSelectPanel::Describe(Describer<BookSelectPanel>& d) {
    d.Template("UI/Panel/Home/pfBookSelectPanel@embededsync");
    d.Inject(&BookSelectPanel::_bookService, &BookSelectPanel::_catalogService, &BookSelectPanel::_uiService,
             &BookSelectPanel::_screenStructure, &BookSelectPanel::_adService, &BookSelectPanel::_fortuneWheelService);
    d.Bind("Scroll", &BookSelectPanel::_scroll);
    d.Bind("Viewport", &BookSelectPanel::_viewport);
    d.Created(&BookSelectPanel::Init);
}

void BookSelectPanel::Init() {
    _uiService->CreateAsync<HomePageVipButton>(_viewport);
    if (_adService->IsRewardedEnabledByLang()) {
        _uiService->CreateAsync<HomePageAdButton>(_viewport);
    }
    // Without wheel info, or with the wheel disabled, the page has no wheel button.
    if (const auto& wheel = _fortuneWheelService->Info(); wheel && wheel->FortuneWheelDescriptor.Enabled) {
        _uiService->CreateAsync<HomePageWheelButton>(_viewport);
    }
}

Task<> BookSelectPanel::StartAsync() {
    try {
        co_await InitializeBlocks();
        if (Owner()) {
            // Runs after InitializeBlocks because ScrollSize counts its results: with banners and
            // four blocks, 1 + 4 + 1 makes six rows.
            _scroll->Init(ScrollSize(), [this](RecyclingList& list, int idx) { return SelectItem(list, idx); });
            Owner()->View().Write("ready", true);
        }
    } catch (...) {
        LOG->Error("BookSelectPanel exception: " + DescribeException(std::current_exception()));
    }
}

Task<> BookSelectPanel::InitializeBlocks() {
    // The catalogue is initialised only if its home page isn't there yet.
    if (!_catalogService->HomePage()) {
        co_await _catalogService->Init();
        if (!Owner()) {
            co_return;
        }
    }
    const Ref<HomePage> page = _catalogService->HomePage();
    // Without the server the shelves stand as they were, with the offer that was shown last.
    Ref<BookBlockDescriptor> offerBlock = _catalogService->BookOfferBlock();
    try {
        offerBlock = co_await _catalogService->LoadBookOffer();
    } catch (const Exception& e) {
        LOG->Warn("the book offer could not be brought up to date", e);
    }
    if (!Owner()) {
        co_return;
    }
    _banners = page->Banners;
    // A copy, so that adding the offer and erasing blocks leaves the catalogue's own page as it
    // was.
    _blocks = page->BookBlocks;
    if (offerBlock) {
        _blocks.insert(_blocks.begin(), *offerBlock);
    }
    // A block whose books the service doesn't find would be an empty shelf. This also covers the
    // offer just added.
    std::erase_if(_blocks,
                  [this](const BookBlockDescriptor& block) { return _bookService->GetBooks(block.Books).empty(); });
}

template <class Content, class... Args>
Ref<RecyclingRow> BookSelectPanel::PrepareRow(RecyclingList& list, const QString& templateName, Args... args) {
    const Ref<RecyclingRow> row = list.TakeRow(templateName);
    // The exchange returns the old flag, so a row that comes back from recycling keeps its
    // content, and `args` count only the first time. Data that changes from one use to the next
    // must be set afterwards, as PrepareBookBlocks does.
    if (!std::exchange(row->IsInitialized, true)) {
        _uiService->CreateAsync<Content>(row->Object, std::move(args)...,
                                         Action<int>(Bind(this, &BookSelectPanel::OnBookClicked)));
    }
    return row;
}

Ref<RecyclingRow> BookSelectPanel::SelectItem(RecyclingList& list, int idx) {
    if (idx == 0 && HasBanners()) {
        return PrepareRow<MainBannerPanel>(list, "pfMainBanner", _banners);
    }
    if (idx == ScrollSize() - 1) {
        return PrepareRow<HomeTopListPanel>(list, "HomeTopListContainer");
    }
    // Shifts past the banner row. With banners and four blocks, indices 1 to 4 become blocks 0 to
    // 3, and 5 was taken above by the top lists. Without banners, index 0 is block 0.
    return PrepareBookBlocks(list, idx - int(HasBanners()));
}

Ref<RecyclingRow> BookSelectPanel::PrepareBookBlocks(RecyclingList& list, int index) {
    const Ref<RecyclingRow> row = PrepareRow<HomePageBlocksScroll>(list, "BookBlocksPanel");
    // A recycled row still shows its former block, so this runs each time. The scroll component
    // must already be on the row when PrepareRow returns, as it is used without a check.
    row->Object->GetComponentInChildren<HomePageBlocksScroll>(true)->UpdateBlock(_blocks[index]);
    return row;
}

void BookSelectPanel::OnBookClicked(int bookId) {
    // On a screen without a host the tap is passed to nobody.
    if (const auto host = _screenStructure->ScreenUiContainer()->GetComponentInParent<IBookCatalogHost>()) {
        host->SetLastBookClicked(bookId);
    }
}

} // namespace Taleon
