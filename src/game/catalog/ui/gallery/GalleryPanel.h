#pragma once

#include "game/player/model/Cutscenes.h"
#include "ui/Controller.h"

namespace Taleon {

class AssetDescriptorAccess;
class BookService;
class CutsceneDownloader;
class CutsceneService;
class GalleryTab;

/// The gallery tab: for each book, the cutscenes that the reader has opened and a closed cell for each that they have
/// not, in chapter order.
class GalleryPanel final : public Component {
public:
    static void Describe(Describer<GalleryPanel>& d);

    void Init() { UpdateGallery(); }

private:
    using Groups = std::vector<CutsceneGroupMeta>;

    Task<> UpdateGallery();
    Task<Groups> GetAvailableCutscenes();
    Groups GetAvailableCutscenesByBook(int bookId) const;
    Task<> FillCutsceneBooks();
    Task<> OnTabClick(int bookId);
    Task<> DownloadCutscenes(Groups openedCutscenes);
    void InitVideoCutscenes();
    void FillCutscenes(const Groups& availableCutscenes, const Groups& openedCutscenes);
    Task<> CreateCell(int chapterIndex, CutsceneMeta cutscene, CutsceneType type);

    Ref<BookService> _bookService;
    Ref<UIService> _uiService;
    Ref<CutsceneService> _cutsceneService;
    Ref<AssetDescriptorAccess> _assetDescriptors;
    Ref<CutsceneDownloader> _downloader;
    Ref<SceneObject> _tabsContainer;
    Ref<SceneObject> _cutsceneContainer;
    Ref<AdvancedAnimator> _loadingCircle;

    Groups _availableCutscenes;
    OrderedMap<int, Ref<GalleryTab>> _tabs;
    std::optional<int> _currentCutsceneBook;
    bool _isLoading = false;
    /// Asset id to the video's resource name.
    OrderedMap<QString, QString> _videoCutscenes;
};

} // namespace Taleon
