#include "editor/base/dialogs/DiscardQuestion.h"

#include "core/l10n/IL10nService.h"
#include "editor/base/dialogs/Alert.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon::Editor {

ShownTexts::ShownTexts(const Ref<SceneObject>& form) {
    for (const Ref<InputField>& field : form->GetComponentsInChildren<InputField>(true)) {
        _shown.emplace_back(field, field->Text());
    }
}

bool ShownTexts::Typed() const {
    return std::ranges::any_of(_shown, [](const auto& shown) {
        const Ref<InputField> field = shown.first.Lock();
        return field && field->Text() != shown.second;
    });
}

void CloseUnlessKept(DialogManager& dialogs, const IL10nService& l10n, bool typed, Action<> close, Action<> kept) {
    if (!typed) {
        if (close) {
            close();
        }
        return;
    }
    dialogs.ShowModal<ConfirmKeeping>(l10n.Message("#discardTypedTitle"), l10n.Message("#discardTypedMessage"),
                                      std::move(close), std::move(kept));
}

} // namespace Taleon::Editor
