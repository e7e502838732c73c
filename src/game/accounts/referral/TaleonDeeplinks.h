#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

class GameApiClient;
class GameConfig;
class ReferralService;

using DeeplinkParameters = OrderedMap<QString, QString>;

/// Takes the parameters of the link that brought the player to the game.
class IDeeplinksTracking {
public:
    virtual ~IDeeplinksTracking() = default;

    virtual void OnDeeplinkParams(const DeeplinkParameters& parameters) = 0;
};

/// Acts on a link: applies a friend's code, reports the advertising campaign and notes the book to start with.
class TaleonDeeplinksListener : public Object, public IDeeplinksTracking {
public:
    static void Describe(Injections<TaleonDeeplinksListener>& d);

    void OnDeeplinkParams(const DeeplinkParameters& parameters) override;

private:
    Task<> ApplyLinkParameters(DeeplinkParameters parameters);
    void ApplyLinkStartBookId(const DeeplinkParameters& parameters);

    IoCProvider<ReferralService> _referralService;
    Ref<GameApiClient> _apiClient;
};

/// Builds the links that players share.
class TaleonDeeplinksService : public Object {
public:
    static void Describe(Injections<TaleonDeeplinksService>& d);

    /// Nothing is escaped.
    QString CreateLink(const DeeplinkParameters& parameters) const;

private:
    Ref<GameConfig> _gameConfig;
};

} // namespace Taleon
