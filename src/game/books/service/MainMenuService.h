#pragma once

#include "game/books/model/HomePanelType.h"
#include "platform/base/Event.h"

namespace Taleon {

/// Relays requests from any part of the home screen to its bottom bar and its left menu.
class MainMenuService {
public:
    void SwitchMenuPanel(HomePanelType panelType, bool withAnimation) const { OnSwitchPanel(panelType, withAnimation); }
    void ShowMenuButton() const { OnMenuButtonVisible(true); }
    void HideMenuButton() const { OnMenuButtonVisible(false); }

    /// The genre that the library shows; empty for the first.
    const QString& CurrentLibraryGenre() const { return _currentLibraryGenre; }
    void SetCurrentLibraryGenre(QString genre) { _currentLibraryGenre = std::move(genre); }

    /// The panel, and whether to slide to it.
    Event<HomePanelType, bool> OnSwitchPanel;
    Event<bool> OnMenuButtonVisible;

private:
    QString _currentLibraryGenre;
};

} // namespace Taleon
