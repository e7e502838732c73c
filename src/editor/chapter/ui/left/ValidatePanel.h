#pragma once

#include "core/ioc/Injection.h"
#include "editor/chapter/ui/FindingRows.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "platform/base/Enums.h"
#include "ui/Controller.h"

namespace Taleon {
class DialogManager;
class RecyclingList;
} // namespace Taleon

namespace Taleon::Editor {

/// The findings of a check of the script in the left panel, each a row that takes the caret to its line: the errors
/// and warnings of a validation, or the notes of a phrase-size check. Each finding is shown whole, wrapped in its row.
/// Only the rows near the view are made, and reused as it scrolls, so that tens of thousands of findings cost no more
/// than a few. F8 and Shift+F8 step to the next and the previous finding, wherever the keyboard is, unless a dialog is
/// open: the list shows it, marked, and the caret goes to its row, as a click does.
class ValidatePanel final : public Component {
public:
    static constexpr auto PATH = "ValidatePanel";
    enum class ShowType { ERRORS = 0, MESSAGES = 1 };

    static void Describe(Describer<ValidatePanel>& d);

    /// A row was clicked.
    Event<RowAnnotation> onClick;

    /// Replaces the rows with the result's annotations, or with its messages for `MESSAGES`; the first is marked.
    void Show(const ValidateResult& result, ShowType showType);
    void Hide();
    /// Marks the finding at that index, brings it into view and takes the caret to it.
    void Select(int index);
    /// The marked finding's index; none while the list is empty.
    std::optional<int> Current() const { return _rows.Marked(); }
    int Count() const { return _rows.Count(); }
    /// What the list shows while it is open.
    std::optional<ShowType> Shown() const { return _shown; }

private:
    void OnDestroy() override;
    void OnKey(int key, Qt::KeyboardModifiers modifiers);

    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogs;
    Ref<RecyclingList> _list;
    Ref<SceneObject> _errorsTitle;
    Ref<SceneObject> _messagesTitle;
    /// Each finding whole, wrapped in its row.
    FindingRows _rows;
    std::optional<ShowType> _shown;
};

} // namespace Taleon::Editor

namespace Taleon {
ENUM_TABLE(Editor::ValidatePanel::ShowType, ERRORS, MESSAGES)
} // namespace Taleon
