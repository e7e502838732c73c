/*
 * Request waits a frame and then offers a review on mobile platforms only; Launch plays the card
 * on a sheet.
 */
#include "platform/vendors/InAppReview.h"

#include "platform/async/FrameClock.h"
#include "platform/device/Application.h"
#include "platform/vendors/StandInSheet.h"

namespace Taleon {

Task<std::optional<InAppReview::ReviewInfo>> InAppReview::Request() {
    co_await NextFrame();
    co_return Application::IsMobilePlatform() ? std::optional(ReviewInfo()) : std::nullopt;
}

Task<bool> InAppReview::Launch(ReviewInfo /*info*/) {
    // "Not now" answers true just like a submitted review; only the failing button answers false.
    co_return co_await StandInSheet::Ask(
        {"Store review",
         "Enjoying Taleon?",
         "Reviews are public. This one goes nowhere.",
         {{"SubmitReview", "Submit five stars"}, {"SkipReview", "Not now"}, {"FailReview", "Fail"}}}) != "FailReview";
}

} // namespace Taleon
