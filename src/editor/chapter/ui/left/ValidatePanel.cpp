#include "editor/chapter/ui/left/ValidatePanel.h"

#include "core/scene/SceneObjectExtensions.h"
#include "editor/chapter/ui/SaveScriptDialog.h"
#include "platform/scene/SceneObject.h"

namespace Taleon::Editor {

void ValidatePanel::Describe(Describer<ValidatePanel>& d) {
    d.Inject(&ValidatePanel::_uiService);
    d.Bind("ValidateContent", &ValidatePanel::_container);
    d.Bind("ErrorsTitle", &ValidatePanel::_errorsTitle);
    d.Bind("MessagesTitle", &ValidatePanel::_messagesTitle);
}

void ValidatePanel::Show(const ValidateResult& result, ShowType showType) {
    Owner()->SetActive(true);
    TransformExtensions::RemoveAllChildren(_container);
    const bool messages = showType == ShowType::MESSAGES;
    _errorsTitle->SetActive(!messages);
    _messagesTitle->SetActive(messages);
    for (const RowAnnotation& annotation : messages ? result.Messages : result.Annotations) {
        _uiService
            ->CreateAsync<ValidateItemPanel>(_container, annotation, ValidateItemPanel::WHOLE_TEXT,
                                             Action<RowAnnotation>(Bind(this, &ValidatePanel::OnItemClick)))
            .Forget();
    }
}

void ValidatePanel::Hide() {
    Owner()->SetActive(false);
    TransformExtensions::RemoveAllChildren(_container);
}

void ValidatePanel::OnItemClick(const RowAnnotation& annotation) {
    if (!onClick.IsEmpty()) {
        onClick(annotation);
    }
}

} // namespace Taleon::Editor
