#pragma once

#include "core/logging/LoggerFactory.h"
#include "game/ads/providers/IAdService.h"

namespace Taleon {

/// The steps that the providers share.
namespace AdProviderSupport {

/// The key under which the server keeps one view.
QString CreateViewId(const QString& userId, const QString& projectId, const QString& adId);

/// Tells the validator that a view came to nothing. Never fails.
Task<> ReportFailedView(Ref<IAdValidator> validator, QString viewId, Ref<IPellarLogger> log);

/// Asks the validator whether a view whose reward the network has paid counts. False only where the server says no: a
/// check that gets no answer, or meets a busy or failing server, leaves the reward to the reader, as a close of the
/// game would, and the server has the last word when the reward is taken.
Task<bool> CountsAsWatched(Ref<IAdValidator> validator, QString viewId, Ref<IPellarLogger> log);

/// Whether `provider` is disabled; then the log says that it cannot do `action`.
bool RefusedAsDisabled(const IAdService& provider, const Ref<IPellarLogger>& log, const QString& action);

/// Logs why a load in the background failed. Having no ad to offer is nothing unusual.
void LogBackgroundLoad(const Ref<IPellarLogger>& log, const QString& text, const std::exception_ptr& failure);

} // namespace AdProviderSupport

/// Accepts the view that was created last, without asking a server.
class NoneAdValidator final : public IAdValidator {
public:
    Task<> Create(QString viewId, QString adId, QString userId, AdType adType) override;
    Task<> Fail(QString viewId) override;
    Task<bool> Check(QString viewId) override;

private:
    QString _viewId;
};

} // namespace Taleon
