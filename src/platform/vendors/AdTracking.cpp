/*
 * Answers from the stored setting if it names a known status, and otherwise shows a sheet and
 * stores the choice. Outside iOS it neither asks nor stores anything.
 */
#include "platform/vendors/AdTracking.h"

#include "platform/device/Application.h"
#include "platform/storage/StoredSettings.h"
#include "platform/vendors/StandInSheet.h"

namespace Taleon {

Task<TrackingStatus> AdTrackingService::RequestPermission() {
    if (Application::Platform() != RuntimePlatform::IOS) {
        co_return TrackingStatus::NOT_DETERMINED;
    }
    if (const auto answered = ParseEnum<TrackingStatus>(StoredSettings::GetString(STATUS_KEY))) {
        co_return *answered;
    }
    const QString tapped = co_await StandInSheet::Ask(
        {.Title = "Tracking permission",
         .Heading = "Allow Taleon to track your activity?",
         .Text = "It is used to show you ads that suit you better.",
         .Buttons = {{"AllowTrackingButton", "Allow"}, {"DenyTrackingButton", "Ask app not to track"}}});
    // Any answer but the allowing button counts as a denial. The status is stored by name, the
    // form ParseEnum reads above.
    const TrackingStatus status = tapped == "AllowTrackingButton" ? TrackingStatus::AUTHORIZED : TrackingStatus::DENIED;
    StoredSettings::SetString(STATUS_KEY, EnumName(status));
    co_return status;
}

} // namespace Taleon
