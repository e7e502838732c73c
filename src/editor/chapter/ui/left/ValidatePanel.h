#pragma once

#include "editor/script/service/validate/ValidateResult.h"
#include "platform/base/Enums.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

/// The findings of a check of the script in the left panel, each a row that takes the caret to its line: the errors
/// and warnings of a validation, or the notes of a phrase-size check. Each finding is shown whole, wrapped in its row.
class ValidatePanel final : public Component {
public:
    static constexpr auto PATH = "ValidatePanel";
    enum class ShowType { ERRORS = 0, MESSAGES = 1 };

    static void Describe(Describer<ValidatePanel>& d);

    /// A row was clicked.
    Event<RowAnnotation> onClick;

    /// Replaces the rows with the result's annotations, or with its messages for `MESSAGES`.
    void Show(const ValidateResult& result, ShowType showType);
    void Hide();

private:
    void OnItemClick(const RowAnnotation& annotation);

    Ref<UIService> _uiService;
    Ref<SceneObject> _container;
    Ref<SceneObject> _errorsTitle;
    Ref<SceneObject> _messagesTitle;
};

} // namespace Taleon::Editor

namespace Taleon {
ENUM_TABLE(Editor::ValidatePanel::ShowType, ERRORS, MESSAGES)
} // namespace Taleon
