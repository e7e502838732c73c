#pragma once

#include "game/books/model/CatalogPages.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class AdService;
class BookCatalogService;
class BookService;
class FortuneWheelService;
class RecyclingList;
class ScreenStructureManager;
class UIService;
struct RecyclingRow;

/// What the screen that shows the BookSelectPanel implements to hear which book the reader tapped.
class IBookCatalogHost {
public:
    virtual ~IBookCatalogHost() = default;
    virtual void SetLastBookClicked(int bookId) = 0;
};

/// The home tab: the banner carousel, a shelf for each block of books and the top lists, under the floating buttons.
class BookSelectPanel final : public Component {
public:
    static void Describe(Describer<BookSelectPanel>& d);

    void Init();

private:
    static constexpr int COUNT_RATING_BLOCKS = 1;

    void Start() override { StartAsync(); }
    Task<> StartAsync();
    Task<> InitializeBlocks();
    bool HasBanners() const { return !_banners.empty(); }
    int ScrollSize() const { return int(HasBanners()) + int(_blocks.size()) + COUNT_RATING_BLOCKS; }
    Ref<RecyclingRow> SelectItem(RecyclingList& list, int idx);
    Ref<RecyclingRow> PrepareBookBlocks(RecyclingList& list, int index);
    /// A row with a `Content` in it, which is made only once for each row object.
    template <class Content, class... Args>
    Ref<RecyclingRow> PrepareRow(RecyclingList& list, const QString& templateName, Args... args);
    void OnBookClicked(int bookId);

    Ref<AdService> _adService;
    Ref<BookService> _bookService;
    Ref<BookCatalogService> _catalogService;
    Ref<UIService> _uiService;
    Ref<ScreenStructureManager> _screenStructure;
    Ref<FortuneWheelService> _fortuneWheelService;
    Ref<RecyclingList> _scroll;
    Ref<SceneObject> _viewport;
    std::vector<MainBannerDescriptor> _banners;
    std::vector<BookBlockDescriptor> _blocks;
};

} // namespace Taleon
