#pragma once

#include "ui/Controller.h"

namespace Taleon {

class IGameRouter;
class LocalizationService;
class MainMenuService;
class PlayerService;

/// The language row of the settings. A confirmed choice is stored, sent to the server, and reloads the books.
class LanguageChoice final : public Component {
public:
    static void Describe(Describer<LanguageChoice>& d);

private:
    void Init();
    /// Nothing is selected when the stored language is not on offer.
    void SelectStored();
    Task<> OnSelected(int index);
    Task<> ChangeLang(QString code);

    Ref<DialogManager> _dialogs;
    IoCProvider<IGameRouter> _router;
    Ref<LocalizationService> _localizationService;
    Ref<PlayerService> _playerService;
    Ref<MainMenuService> _mainMenuService;
    Ref<DropdownField> _dropdown;
    /// Of the options, in their order.
    QStringList _codes;
};

} // namespace Taleon
