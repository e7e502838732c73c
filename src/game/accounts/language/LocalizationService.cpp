/*
 * Answers from the game configuration and the current player which languages are on offer, and
 * passes a choice straight to the server endpoint without keeping it here.
 */
#include "game/accounts/language/LocalizationService.h"

#include "game/accounts/language/LangEndpoint.h"
#include "game/base/config/GameConfig.h"
#include "game/player/service/PlayerService.h"

namespace Taleon {

void LocalizationService::Describe(Injections<LocalizationService>& d) {
    d.Inject(&LocalizationService::_playerService, &LocalizationService::_gameConfig, &LocalizationService::_apiClient);
}

bool LocalizationService::Enabled() const {
    const Ref<PlayerModel>& player = _playerService->Player();
    // Without a player only the configuration counts; the null test has to stand before the read
    // of `Admin`.
    return _gameConfig->Localization() || (player && player->Admin);
}

Task<> LocalizationService::UpdateLang(int lang) {
    return _apiClient->LangEndpoint()->UpdateLang(lang);
}

QStringList LocalizationService::GetActiveLangs() const {
    return _gameConfig->ActiveLanguages();
}

} // namespace Taleon
