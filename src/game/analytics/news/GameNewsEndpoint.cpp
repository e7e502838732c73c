/*
 * Sends the news request with the country, app version and platform as parameters, and returns the
 * parsed items to the caller.
 */
#include "game/analytics/news/GameNewsEndpoint.h"

#include "core/device/PlatformUtils.h"
#include "platform/device/Application.h"

namespace Taleon {

Task<std::vector<GameNewsResponse>> GameNewsEndpoint::GetLastNews(const std::optional<QString>& country) {
    // Anything that is not iOS asks for the Android news, a desktop build included, so the server
    // sees just these two values.
    const QString platform = PlatformUtils::IsIOS() ? "ios" : "android";
    return Request<std::vector<GameNewsResponse>>(ApiRequest::Create("news/getLastNews")
                                                      .AddParam("country", country)
                                                      .AddParam("appVersion", Application::Version())
                                                      .AddParam("platform", platform)
                                                      .MaxRetryCount(2)
                                                      .Build());
}

} // namespace Taleon
