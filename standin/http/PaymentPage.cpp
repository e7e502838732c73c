/*
 * Builds the test payment page in two visits: without an "action" it asks, with links that lead
 * back to the same path, and with one it puts the outcome into the page as JSON. Nothing is kept
 * here between the visits, so the links carry the product and user along.
 */
#include "http/PaymentPage.h"

#include "base/Text.h"

namespace Taleon::Standin {
namespace {

constexpr int STATUS_FAIL = 2;
constexpr int REASON_USER_CANCELLED = 4;

constexpr const char* FRAME = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Test payment</title></head>
<body>
<h1>Test payment</h1>
{body}
</body></html>
)";

constexpr const char* QUESTION = R"(<p>{product}</p>
<p>This is a stand-in for the web store. No money is charged.</p>
<p><a id="pay" href="{link}&amp;action=pay">Pay</a></p>
<p><a id="cancel" href="{link}&amp;action=cancel">Cancel</a></p>)";

constexpr const char* RESULT = R"(<p>You can return to the game.</p>
<script id="message" type="application/json">{message}</script>)";

/// Only our own pack id and a number go into the page, never a text of the request.
std::string Body(Call& call, Handler pay) {
    const Pack& pack = Require(FindBy(call.Descriptors().Packs, &Pack::Id, call.Params.Text("productId")), "product");
    const std::string action = call.Params.TextOrEmpty("action");
    if (action.empty()) {
        // The separators are written "&amp;" because the link lands in an href, where the browser
        // turns them back into "&".
        const std::string link =
            "/pyx/purchase/?productId=" + pack.Id + "&amp;userId=" + std::to_string(call.Params.Int("userId"));
        return ReplaceAll(ReplaceAll(QUESTION, "{product}", pack.Id), "{link}", link);
    }
    const Json cancelled = {{"productId", pack.Id}, {"status", STATUS_FAIL}, {"failureReason", REASON_USER_CANCELLED}};
    // Only the exact "pay" runs the handler; any other action that is not empty, such as "Pay",
    // yields the cancelled message.
    return ReplaceAll(RESULT, "{message}", ToText(action == "pay" ? pay(call) : cancelled));
}

} // namespace

std::string PaymentPage(Call& call, Handler pay) {
    return ReplaceAll(FRAME, "{body}", Body(call, pay));
}

} // namespace Taleon::Standin
