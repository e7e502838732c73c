#pragma once

#include "core/ioc/Injection.h"
#include "game/story/award/StoryAwardInfo.h"

namespace Taleon {

class AssetManager;
class ChoicePassService;
class DialogManager;
class PlayerService;
class Sprite;

/// Pictures and hands out the prizes that the wheel and the daily tasks have in common: currencies and choice passes.
class PrizeService : public Object {
public:
    static void Describe(Injections<PrizeService>& d);

    /// A key for any kind that has no icon of its own.
    Ref<Sprite> Icon(StoryAwardType type) const;
    /// Adds what the server has granted to the player's record and celebrates it. False, and nothing happens, for any
    /// other kind of prize.
    bool Grant(StoryAwardType type, int count, const Action<>& onClose = {});

private:
    Ref<AssetManager> _assets;
    Ref<PlayerService> _playerService;
    Ref<ChoicePassService> _choicePassService;
    IoCProvider<DialogManager> _dialogs;
};

} // namespace Taleon
