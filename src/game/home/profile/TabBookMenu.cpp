/*
 * Passes a tap on to the callback given to Init, unless the tab is already selected or the
 * callback is empty; the title goes to CustomTab.
 */
#include "game/home/profile/TabBookMenu.h"

namespace Taleon {

void TabBookMenu::Describe(Describer<TabBookMenu>& d) {
    d.Base<CustomTab>();
    d.Template("UI/Panel/Home/Profile/pfTabBookMenu@embededsync");
    d.OnClick("", &TabBookMenu::OnClick);
    d.Created(&TabBookMenu::Init);
}

void TabBookMenu::Init(const QString& bookTitle, Action<> onClick) {
    CustomTab::Init(bookTitle);
    _onClick = std::move(onClick);
}

void TabBookMenu::OnClick() {
    if (!IsSelected() && _onClick) {
        _onClick();
    }
}

} // namespace Taleon
