/*
 * Hosts a book's CharactersPanel in a dialog and tells the opener when the close button has hidden
 * it.
 */
#include "editor/chapter/ui/common/CharactersDialog.h"

#include "editor/books/characters/CharactersPanel.h"
#include "ui/UIService.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon::Editor {

void CharactersDialog::Describe(Describer<CharactersDialog>& d) {
    d.Template("UI/ChapterEditor/pfCharactersDialog@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&CharactersDialog::_uiService, &CharactersDialog::_dialogManager);
    d.Bind("Container", &CharactersDialog::_container);
    d.OnClick("CloseButton", &CharactersDialog::OnCloseClick);
    d.Created(&CharactersDialog::Init);
}

void CharactersDialog::Init(int bookId, Action<> onClose) {
    _onClose = std::move(onClose);
    _uiService->CreateAsync<CharactersPanel>(_container, bookId).Forget();
}

void CharactersDialog::OnCloseClick() {
    _dialogManager->Hide(this);
    // The callback is taken out of the field before it runs, so a second click finds none and the
    // opener is told once.
    if (const Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

} // namespace Taleon::Editor
