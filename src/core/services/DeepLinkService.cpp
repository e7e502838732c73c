/*
 * Keeps handlers by URL scheme and passes each opened URL, whole, to the handlers of its scheme.
 */
#include "core/services/DeepLinkService.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("DeepLinkService");

} // namespace

bool DeepLinkService::AcceptListener(const QString& schemeName, bool isRegistered) {
    LOG->Trace("add listener for: " + schemeName);
    if (isRegistered) {
        LOG->Warn("Handler already registered for schemeName=" + schemeName);
    }
    // AddListener adds the handler only on true, so registering the same one twice logs a warning
    // and does not make it run twice.
    return !isRegistered;
}

void DeepLinkService::OnCorvanaDeepLinkURLOpened(const QString& deepLinkUrl) {
    // A sign-in redirect carries its token in the query or the fragment.
    LOG->Trace("deeplink recieved: " + deepLinkUrl.section(u'?', 0, 0).section(u'#', 0, 0));
    // Without a colon, section returns the whole text, so "app" alone would match the scheme
    // "app"; the check for a colon below rules that out.
    const auto found = _handlers.find(deepLinkUrl.section(u':', 0, 0));
    if (deepLinkUrl.contains(u':') && found != _handlers.end()) {
        found->second.Invoke(deepLinkUrl);
    }
}

void DeepLinkModule::Configure(IoCContainer& container) {
    container.RegisterSingleton<DeepLinkService>();
}

} // namespace Taleon
