#pragma once

#include "core/events/HandlerList.h"
#include "core/ioc/IoCContainer.h"

namespace Taleon {

/// Hands each URL that opens the application to the handlers of its scheme.
class DeepLinkService final : public Component {
public:
    /// The handler takes the whole URL and ends with its owner.
    template <class Owner, class Function>
    void AddListener(const QString& schemeName, Owner* owner, Function handler) {
        if (AcceptListener(schemeName, _handlers[schemeName].Contains(owner, handler))) {
            _handlers[schemeName].Add(owner, handler);
        }
    }

    /// The platform's plug-in calls this by name.
    void OnCorvanaDeepLinkURLOpened(const QString& deepLinkUrl);

private:
    static bool AcceptListener(const QString& schemeName, bool isRegistered);

    std::map<QString, HandlerList<QString>> _handlers;
};

class DeepLinkModule final : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon
