#pragma once

#include "editor/script/model/ContentPreview.h"
#include "ui/Controller.h"

namespace Taleon {
class InputField;
class RecyclingList;
struct RecyclingRow;
} // namespace Taleon

namespace Taleon::Editor {

class ContentItemPanel;
class TagsPanel;

/// The modal background picker: a grid of tiles, filtered and ordered by the bar above it, whose rows are reused while
/// scrolling. Read-only, a tile opens the background large instead. Its close callback runs before its selection.
/// By keys: it opens with the keyboard in its search field; Tab, Down, Right at the text's end, or Return there go
/// to the first tile, the arrows move the ring from tile to tile (scrolling its row into view; Up from the first row
/// goes back to the field), Return or Space picks the ringed tile, and Tab or Shift+Tab goes back to the field.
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
    /// The place among the items that shows the ring, or -1 while the keys are in the search field.
    int RingedItem() const { return _ringedItem; }

private:
    void Start() override;
    void LateUpdate() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers);
    /// From the search field: whether the key leaves it for the tiles.
    bool LeavesSearch(int key) const;
    void RingItem(int item);
    Ref<InputField> SearchField() const;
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
    int _ringedItem = -1;
    /// The dialog was on top in the latest frame: the key that opened it is not one of its own.
    bool _keysArmed = false;
};

} // namespace Taleon::Editor
