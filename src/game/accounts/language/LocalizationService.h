#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {

class GameApiClient;
class GameConfig;
class PlayerService;

/// Which languages the player may choose, and telling the server the choice.
class LocalizationService : public Object {
public:
    static void Describe(Injections<LocalizationService>& d);

    /// By configuration, and always for administrators.
    bool Enabled() const;
    /// `lang` is a `BookLanguage` number. Never fails.
    Task<> UpdateLang(int lang);
    QStringList GetActiveLangs() const;

private:
    Ref<PlayerService> _playerService;
    Ref<GameConfig> _gameConfig;
    Ref<GameApiClient> _apiClient;
};

} // namespace Taleon
