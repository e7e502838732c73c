/*
 * Holds the steps around a view that do not depend on an ad network: naming it, reporting its
 * failure, checking it and logging. It also has a validator that works without a server by
 * remembering a single view id.
 */
#include "game/ads/providers/AdProviderSupport.h"

#include "core/api/ApiException.h"
#include "platform/async/FrameClock.h"
#include "platform/base/Numbers.h"

namespace Taleon {

QString AdProviderSupport::CreateViewId(const QString& userId, const QString& projectId, const QString& adId) {
    // The seconds are shifted by the local offset from UTC, so 7200 is added at UTC+2. The time is
    // what tells apart two views of the same ad by the same user.
    const double localSeconds = double(FrameClock::NowMs()) / 1000 + FrameClock::UtcNow().toLocalTime().offsetFromUtc();
    return QStringList{userId, projectId, adId, Numbers::ToText(localSeconds)}.join('_');
}

Task<> AdProviderSupport::ReportFailedView(Ref<IAdValidator> validator, QString viewId, Ref<IPellarLogger> log) {
    try {
        co_await validator->Fail(viewId);
    } catch (...) {
        log->Warn("Error at fail ad viewId=" + viewId, std::current_exception());
    }
}

Task<bool> AdProviderSupport::CountsAsWatched(Ref<IAdValidator> validator, QString viewId, Ref<IPellarLogger> log) {
    try {
        co_return co_await validator->Check(viewId);
    } catch (const ApiException& e) {
        log->Warn("The check of a rewarded view did not get through, and the reward stands. viewId=" + viewId, e);
    }
    co_return true;
}

bool AdProviderSupport::RefusedAsDisabled(const IAdService& provider, const Ref<IPellarLogger>& log,
                                          const QString& action) {
    if (provider.Disabled) {
        log->Trace("Can't " + action + ". Ads are disabled.");
    }
    return provider.Disabled;
}

void AdProviderSupport::LogBackgroundLoad(const Ref<IPellarLogger>& log, const QString& text,
                                          const std::exception_ptr& failure) {
    const auto* refusal = ExceptionAs<AdException>(failure);
    const QString message = refusal ? text + " reason=" + EnumName(refusal->Reason) : text;
    // Only `NO_VIDEO` is logged quietly. A failure that is no `AdException` has no reason to add
    // and is logged as a warning.
    if (refusal && refusal->Reason == AdError::NO_VIDEO) {
        log->Debug(message, failure);
    } else {
        log->Warn(message, failure);
    }
}

Task<> NoneAdValidator::Create(QString viewId, QString /*adId*/, QString /*userId*/, AdType /*adType*/) {
    _viewId = std::move(viewId);
    return {};
}

Task<> NoneAdValidator::Fail(QString /*viewId*/) {
    _viewId.clear();
    return {};
}

Task<bool> NoneAdValidator::Check(QString viewId) {
    // The stored id is cleared by the check whatever its result, so a second check of the same
    // view finds nothing to match.
    return Task<bool>::FromResult(std::exchange(_viewId, {}) == viewId);
}

} // namespace Taleon
