#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

/// The book's characters in a dialog of their own, opened from the chapter editor's toolbar: the book page's cast
/// list, with everything it does.
class CharactersDialog final : public Component {
public:
    static void Describe(Describer<CharactersDialog>& d);
    void Init(int bookId, Action<> onClose);
    void OnCloseClick();

private:
    Ref<UIService> _uiService;
    IoCProvider<DialogManager> _dialogManager;
    Ref<SceneObject> _container;
    Action<> _onClose;
};

} // namespace Taleon::Editor
