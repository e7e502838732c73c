#pragma once

#include "editor/script/model/NavigateRow.h"
#include "ui/Controller.h"

#include <QColor>

namespace Taleon {
class RecyclingList;
struct RecyclingRow;
class ResourceService;
} // namespace Taleon

namespace Taleon::Editor {

class ScriptNavigator;

/// The icon of a kind of navigation row: a sprite of pack "main" and its tint.
struct IconViewModel {
    QString Icon;
    QColor Color;
};

/// One navigation row: its line, counted from 1, the instruction's preview cut short and its kind's icon.
class NavigateItemPanel final : public Component {
public:
    static constexpr int DESCRIPTION_LENGTH = 20;

    static void Describe(Describer<NavigateItemPanel>& d);
    void Init(NavigateRow row, Action<NavigateRow> onClick);
    /// Shows another row in the same item, as the list reuses its items.
    void Show(NavigateRow row);
    void OnClick();

    /// "[line] preview", the preview cut to 20 characters followed by "..." when it is longer.
    static QString RowText(const NavigateRow& row);
    /// Throws ArgumentException for a kind without an icon.
    static const IconViewModel& IconOf(NavigateType type);

private:
    Ref<ResourceService> _resourceService;
    Ref<UILabel> _text;
    Ref<Image> _icon;
    NavigateRow _row;
    Action<NavigateRow> _onClick;
};

/// The choices, backgrounds and labels of the script in the left panel; a click takes the caret to the row. The rows
/// are rebuilt by the navigator: at its periodic check while the toolbar's switch is on and the list is shown, when
/// the list is shown again, and on the update button. Only the rows near the view are made, and reused as it
/// scrolls, so that a chapter of many rows costs no more than one of a few.
class NavigatePanel final : public Component {
public:
    static constexpr auto PATH = "NavigatePanel";
    static constexpr auto ITEM_TEMPLATE = "pfNavigateItemPanel";

    static void Describe(Describer<NavigatePanel>& d);

    /// A row was picked: its index from 0.
    Event<int> onRowSelect;

    void Init();
    void Parse(const QString& text);
    void Show();
    void Hide();
    const Ref<ScriptNavigator>& Navigator() const { return _navigator; }

private:
    void OnDestroy() override;
    void OnUpdateClick();
    void Redraw();
    Ref<RecyclingRow> FillRow(RecyclingList& list, int index);
    void OnItemClick(const NavigateRow& row);

    Ref<UIService> _uiService;
    Ref<ScriptNavigator> _navigator;
    Ref<RecyclingList> _list;
    Ref<SceneObject> _updateButton;
    /// What the list shows, in line order.
    std::vector<NavigateRow> _rows;
};

} // namespace Taleon::Editor
