/*
 * Fills the gallery in two stages. First it fetches the groups of cutscenes that exist, makes one
 * tab for each book among them and opens the first tab as if it had been clicked. Each accepted
 * click then fetches the groups that the player has opened in that book, downloads their pictures
 * and lays out the cells by comparing the two lists. The panel can be destroyed during a wait,
 * which is why Owner() is tested between the steps.
 */
#include "game/catalog/ui/gallery/GalleryPanel.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/SceneObjectExtensions.h"
#include "game/books/service/BookService.h"
#include "game/catalog/ui/common/CustomTab.h"
#include "game/catalog/ui/gallery/CutsceneDownloader.h"
#include "game/player/cutscene/ProfileCutscene.h"
#include "game/story/cutscene/CutsceneService.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("GalleryPanel");

constexpr auto START = "Start";
constexpr auto STOP = "Stop";
// The cell's template is drawn so that both kinds come out the same size.
constexpr Vector2 CLOSED_CELL_SCALE{1, 1.093f};
constexpr Vector2 OPENED_CELL_SCALE{0.836f, 0.836f};

} // namespace

void GalleryPanel::Describe(Describer<GalleryPanel>& d) {
    using T = GalleryPanel;
    d.Template("UI/Panel/Home/Library/pfGalleryPanel@embededsync");
    d.Inject(&T::_bookService, &T::_uiService, &T::_cutsceneService, &T::_assetDescriptors);
    d.Bind("TabsContainer", &T::_tabsContainer);
    d.Bind("CutsceneContainer", &T::_cutsceneContainer);
    d.Bind("LoadingCircle", &T::_loadingCircle);
    d.Created(&T::Init);
}

Task<> GalleryPanel::UpdateGallery() {
    // Has to be there before the first tab opens, since DownloadCutscenes uses it.
    _downloader = Owner()->AddComponent<CutsceneDownloader>();
    try {
        _availableCutscenes = co_await GetAvailableCutscenes();
        if (!Owner() || _availableCutscenes.empty()) {
            Owner()->SetActive(false);
            co_return;
        }
        co_await FillCutsceneBooks();
        // Comes after FillCutsceneBooks, because OnTabClick looks up the book's tab in _tabs.
        co_await OnTabClick(_availableCutscenes.front().BookId);
    } catch (...) {
        // An error that arrives after the panel has gone concerns nobody and is dropped. Otherwise
        // it goes on to whoever holds the task.
        if (Owner()) {
            throw;
        }
    }
}

Task<GalleryPanel::Groups> GalleryPanel::GetAvailableCutscenes() {
    const CutsceneResponse response = co_await _cutsceneService->GetAvailableCutscenes();
    Groups groups;
    for (const CutsceneInfo& info : response.CutsceneInfos) {
        for (const auto& [group, cutscenes] : info.Cutscenes) {
            // Flattens the answer to one entry a group, so a chapter with two groups gives two
            // entries with the same book and chapter.
            groups.emplace_back(info.BookId, info.ChapterIndex, group, cutscenes);
        }
    }
    co_return groups;
}

GalleryPanel::Groups GalleryPanel::GetAvailableCutscenesByBook(int bookId) const {
    // Works on a copy, so _availableCutscenes keeps the order of the answer, whose first entry
    // decides which tab opens first. The stable sort keeps that order within a chapter too:
    // chapters 3, 1, 3 become 1, 3, 3, with the two groups of chapter 3 as they came.
    Groups groups = _availableCutscenes;
    std::erase_if(groups, [bookId](const CutsceneGroupMeta& group) { return group.BookId != bookId; });
    std::ranges::stable_sort(groups, {}, &CutsceneGroupMeta::ChapterIndex);
    return groups;
}

Task<> GalleryPanel::FillCutsceneBooks() {
    for (const CutsceneGroupMeta& group : _availableCutscenes) {
        const int bookId = group.BookId;
        // A book has an entry for each of its groups, and only the first one makes a tab. A book
        // that the service doesn't find still gets a tab, with an empty title.
        if (!_tabs.Contains(bookId)) {
            const Ref<Book> book = _bookService->GetBook(bookId);
            const auto tab =
                co_await _uiService->CreateAsync<GalleryTab>(_tabsContainer, book ? book->Title : QString());
            tab->ClickCallback({}, Bind(this, [this, bookId] { OnTabClick(bookId); }));
            _tabs.Set(bookId, tab);
        }
    }
}

Task<> GalleryPanel::OnTabClick(int bookId) {
    // Clicks during a load are dropped, not queued, so two books can't fill the container at once.
    // A click on the book already shown would only rebuild the same cells.
    if (_isLoading || bookId == _currentCutsceneBook) {
        co_return;
    }
    _isLoading = true;
    const Finally done([this] { _isLoading = false; });
    // Empty until the first tab opens, when there is nothing to unselect.
    if (_currentCutsceneBook) {
        _tabs.Get(*_currentCutsceneBook)->UnSelect();
    }
    _currentCutsceneBook = bookId;
    _tabs.Get(bookId)->Select();
    TransformExtensions::RemoveAllChildren(_cutsceneContainer);

    const Groups opened = co_await _cutsceneService->GetByPlayerAndBook(bookId);
    if (Owner()) {
        co_await DownloadCutscenes(opened);
    }
    if (Owner()) {
        FillCutscenes(GetAvailableCutscenesByBook(bookId), opened);
    }
}

Task<> GalleryPanel::DownloadCutscenes(Groups openedCutscenes) {
    _loadingCircle->SetTrigger(START);
    // Must run before the names are filtered below. The cells made later are given the same map.
    InitVideoCutscenes();
    QStringList names;
    for (const CutsceneGroupMeta& group : openedCutscenes) {
        names << group.GetAllCutsceneNames();
    }
    // Videos are streamed.
    names.removeIf([this](const QString& name) { return _videoCutscenes.Contains(name); });
    try {
        co_await _downloader->LoadCutscenes(names);
    } catch (...) {
        // The failure stops here, so the loading circle is still stopped and OnTabClick still lays
        // out the cells.
        LOG->Error("FillCutscenes error. Not loaded cutscenes: " + DescribeException(std::current_exception()));
    }
    if (Owner()) {
        _loadingCircle->SetTrigger(STOP);
    }
}

void GalleryPanel::InitVideoCutscenes() {
    for (const Ref<AssetMetaDescriptor>& video : _assetDescriptors->GetByType(AssetType::VIDBACK)) {
        _videoCutscenes.Set(video->Id, video->Path);
    }
}

void GalleryPanel::FillCutscenes(const Groups& availableCutscenes, const Groups& openedCutscenes) {
    for (const CutsceneGroupMeta& available : availableCutscenes) {
        // The group alone is enough to match by, since both lists are for one book. If groups 7
        // and 8 are available and only 8 is opened, with three cutscenes, the result is one closed
        // cell and then three opened ones.
        const auto opened = std::ranges::find(openedCutscenes, available.Group, &CutsceneGroupMeta::Group);
        if (opened == openedCutscenes.end()) {
            // One closed cell stands for the whole group, however many cutscenes it holds.
            CreateCell(available.ChapterIndex, {}, CutsceneType::CLOSED);
            continue;
        }
        for (const auto& [name, cutscene] : opened->Cutscenes) {
            CreateCell(available.ChapterIndex, cutscene, CutsceneType::OPENED);
        }
    }
}

// FillCutscenes doesn't wait for this task, so the cutscene is taken by value: a reference could
// dangle by the time the cell is made.
Task<> GalleryPanel::CreateCell(int chapterIndex, CutsceneMeta cutscene, CutsceneType type) {
    const auto cell = co_await _uiService->CreateAsync<ProfileCutscene>(_cutsceneContainer, chapterIndex, cutscene,
                                                                        type, _videoCutscenes);
    cell->Owner()->SetLocalScale(type == CutsceneType::OPENED ? OPENED_CELL_SCALE : CLOSED_CELL_SCALE);
}

} // namespace Taleon
