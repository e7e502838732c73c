#pragma once

#include "editor/script/service/validate/ValidateResult.h"
#include "ui/Controller.h"

#include <optional>

namespace Taleon {
class RecyclingList;
struct RecyclingRow;
} // namespace Taleon

namespace Taleon::Editor {

/// The findings of a check in a recycling list, one `ValidateItemPanel` a row: only the rows near the view are made,
/// and reused as it scrolls, so that tens of thousands of findings cost no more than a few. One finding may be marked.
class FindingRows {
public:
    static constexpr auto ITEM_TEMPLATE = "pfValidateItem";

    /// Rows cut their text to `textLength` characters, as `ValidateItemPanel` does; by default they show it whole.
    explicit FindingRows(int textLength = 0) : _textLength(textLength) {}

    /// Lists the findings in `list`, none marked. A click on a row hands `onClick` (when there is one) the index of
    /// the finding that the row shows then. Rows are made once and keep the `onClick` they were made with: a list is
    /// shown with the same one each time, which should not keep its receiver alive.
    void Show(Ref<RecyclingList> list, Ref<UIService> uiService, std::vector<RowAnnotation> findings,
              Action<int> onClick = {});
    /// Lets every row go.
    void Clear();
    /// Rings the finding at that index, or none.
    void Mark(std::optional<int> index);
    /// Brings the finding at that index whole into view.
    void ScrollTo(int index);

    std::optional<int> Marked() const { return _marked; }
    int Count() const { return int(_findings.size()); }
    const RowAnnotation& At(int index) const { return _findings.at(std::size_t(index)); }

private:
    Ref<RecyclingRow> FillRow(RecyclingList& list, int index);
    void SetMarked(int index, bool marked);

    int _textLength;
    Ref<RecyclingList> _list;
    Ref<UIService> _uiService;
    std::vector<RowAnnotation> _findings;
    Action<int> _onClick;
    std::optional<int> _marked;
};

} // namespace Taleon::Editor
