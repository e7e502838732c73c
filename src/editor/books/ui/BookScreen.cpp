#include "editor/books/ui/BookScreen.h"

#include "editor/app/ui/TopPanel.h"
#include "ui/area/ScreenScaler.h"

namespace Taleon::Editor {

void BookScreen::Describe(Describer<BookScreen>& d) {
    d.Inject(&BookScreen::_uiService, &BookScreen::_structure);
    d.Created(&BookScreen::Init);
}

Task<> BookScreen::Init() {
    _structure->ScreenUiContainer()->AddComponent<ScreenScaler>();
    // The book list itself comes here, before the panel, which is drawn above it.
    _topPanel = co_await _uiService->CreateAsync<TopPanel>(ContainerType::SAFE_AREA, QString(), Action<>(), false);
    _topPanel->UpdateHierarchy();
}

} // namespace Taleon::Editor
