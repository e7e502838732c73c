#pragma once

#include "platform/scene/Input.h"
#include "ui/Controller.h"

namespace Taleon::Editor {

/// Escape closes the dialog through its close button's handler while it is the topmost dialog.
template <class Dialog>
void CloseOnEscape(Dialog* dialog, IoCProvider<DialogManager>& dialogManager) {
    Input::KeyPressed().Subscribe(dialog, [dialog, &dialogManager](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Escape && dialogManager->IsDialogTop(ControllerType::Of<Dialog>())) {
            dialog->OnCloseClick();
        }
    });
}

} // namespace Taleon::Editor
