#pragma once

#include "game/books/model/CatalogPages.h"
#include "ui/Controller.h"

namespace Taleon {

class BookService;
class DynamicContent;
class PlayerService;
class ReadingService;

/// The carousel at the top of the home page: a page for each banner whose book has something to read.
class MainBannerPanel final : public Component {
public:
    static void Describe(Describer<MainBannerPanel>& d);

    void Init(const std::vector<MainBannerDescriptor>& banners, const Action<int>& onClickBook);

private:
    /// The books that get a page, each once.
    std::vector<int> FilterBanners(const std::vector<MainBannerDescriptor>& banners) const;
    /// Nothing for an offer, an id that is no number, or a last book in another language.
    std::optional<int> BookOf(const MainBannerDescriptor& banner) const;
    bool IsFinished(int bookId) const;

    Ref<UIService> _uiService;
    Ref<PlayerService> _playerService;
    Ref<BookService> _bookService;
    Ref<ReadingService> _readingService;
    Ref<DynamicContent> _dynamicContent;
};

} // namespace Taleon
