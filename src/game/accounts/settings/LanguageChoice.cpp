/*
 * Offers the languages in a dropdown and carries out a change. The position in the dropdown is the
 * index into _codes, so both are built together and must keep the same order. A selection passes
 * through a confirmation; refusing it puts the stored language back, accepting it updates the
 * settings and the server before the books are loaded again.
 */
#include "game/accounts/settings/LanguageChoice.h"

#include "core/l10n/LangUtils.h"
#include "core/logging/LoggerConfigurator.h"
#include "core/settings/SettingsData.h"
#include "game/accounts/language/LocalizationService.h"
#include "game/base/navigation/IGameRouter.h"
#include "game/books/service/MainMenuService.h"
#include "game/common/DialogManagerHelper.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {

namespace {

// Serves both as the full list for admins and as the source of display names, so a language
// missing here cannot be offered to anyone.
const OrderedMap<QString, QString> ADMIN_LANGS{
    {"RU", "Русский"}, {"EN", "English"},    {"TR", "Türkçe"},   {"PL", "Polski"},
    {"DE", "Deutsch"}, {"NL", "Nederlands"}, {"FI", "Suomi"},    {"FR", "Français"},
    {"ES", "Español"}, {"PT", "Português"},  {"IT", "Italiano"},
};

} // namespace

void LanguageChoice::Describe(Describer<LanguageChoice>& d) {
    d.Inject(&LanguageChoice::_dialogs, &LanguageChoice::_router, &LanguageChoice::_localizationService,
             &LanguageChoice::_playerService, &LanguageChoice::_mainMenuService);
    d.Bind("LangDropdown", &LanguageChoice::_dropdown);
    d.Created(&LanguageChoice::Init);
}

void LanguageChoice::Init() {
    const std::vector<QString> all = ADMIN_LANGS.Keys();
    _codes =
        _playerService->Player()->Admin ? QStringList(all.begin(), all.end()) : _localizationService->GetActiveLangs();
    // Codes without a name are dropped, because At below needs an entry for each one left. With RU
    // and EN active and DE stored, the list becomes RU, EN, DE, and index 2 is selected.
    _codes.removeIf([](const QString& code) { return !ADMIN_LANGS.Contains(code); });
    // A language that is no longer offered stays the one shown while the reader keeps it.
    if (!_codes.contains(SettingsData::Lang()) && ADMIN_LANGS.Contains(SettingsData::Lang())) {
        _codes.append(SettingsData::Lang());
    }
    QStringList names;
    for (const QString& code : _codes) {
        names.append(ADMIN_LANGS.At(code));
    }
    _dropdown->SetOptions(names);
    SelectStored();
    // Subscribed after the first selection, so opening the settings does not count as a choice.
    _dropdown->OnValueChanged.Subscribe(this, [this](int index) { OnSelected(index).Forget(); });
}

void LanguageChoice::SelectStored() {
    _dropdown->SetValue(int(_codes.indexOf(SettingsData::Lang())));
}

Task<> LanguageChoice::OnSelected(int index) {
    // An index outside the list gives an empty code. Together with the comparison to the stored
    // language, this also ends any event raised by SelectStored putting the old choice back.
    const QString code = _codes.value(index);
    if (code.isEmpty() || code == SettingsData::Lang()) {
        co_return;
    }
    if (co_await DialogManagerHelper::ShowConfirm(_dialogs, "#changeLangTitle", "#changeLangMessage")) {
        co_await ChangeLang(code);
    } else {
        SelectStored();
    }
}

Task<> LanguageChoice::ChangeLang(QString code) {
    SettingsData::SetLang(code);
    // The server's update is awaited, so the books are not opened until it has finished.
    co_await DialogManagerHelper::WhileLoading(_dialogs,
                                               _localizationService->UpdateLang(int(LangUtils::GetBookLanguage(code))));
    LoggerConfigurator::AddParam("lang", code);
    _mainMenuService->SetCurrentLibraryGenre({});
    _router->OpenBookLoading();
}

} // namespace Taleon
