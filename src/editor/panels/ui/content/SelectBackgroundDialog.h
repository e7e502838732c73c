#pragma once

#include "editor/script/model/ContentPreview.h"
#include "ui/Controller.h"

namespace Taleon {
class RecyclingList;
struct RecyclingRow;
} // namespace Taleon

namespace Taleon::Editor {

class ContentItemPanel;
class TagsPanel;

/// The modal background picker: a grid of tiles, filtered and ordered by the bar above it, whose rows are reused while
/// scrolling. Read-only, a tile opens the background large instead. Its close callback runs before its selection.
class SelectBackgroundDialog final : public Component {
public:
    static constexpr auto ITEM_TEMPLATE = "pfContentItemPanel";
    static constexpr auto ROW_TEMPLATE = "pfBackgroundRow";
    static constexpr int COLUMNS = 8;

    static void Describe(Describer<SelectBackgroundDialog>& d);
    void Init(const QString& title, const ContentPreview& content, Action<ContentViewModel> callback, Action<> onClose,
              bool readOnly);

    void OnTagPanelChange();
    void OnCloseClick() { Close(); }
    void OnSelect(const ContentViewModel& content);
    void ShowPreview(const ContentViewModel& content);

    const std::vector<ContentViewModel>& CurrentItems() const { return _currentItems; }
    /// The tiles that are now in use, in grid order.
    std::vector<Ref<ContentItemPanel>> ShownTiles() const;

private:
    void Start() override;
    Task<> CreateTagsPanel();
    Ref<RecyclingRow> OnRowSelect(RecyclingList& grid, int row);
    /// The tile at that place of the grid, or none when the dialog is gone or the index lies outside the items.
    Ref<ContentItemPanel> OnItemSelect(const Ref<SceneObject>& tile, int index);
    void Close();

    IoCProvider<DialogManager> _dialogManager;
    Ref<UIService> _uiService;
    Ref<IL10nService> _l10NService;
    Ref<UILabel> _titleText;
    Ref<RecyclingList> _scroll;
    Ref<ScrollView> _scrollView;
    Ref<SceneObject> _tagsContainer;
    Action<ContentViewModel> _callback;
    Action<> _onClose;
    bool _readOnly = false;
    Ref<TagsPanel> _tagsPanel;
    std::optional<ContentPreview> _content;
    std::vector<ContentViewModel> _currentItems;
};

} // namespace Taleon::Editor
