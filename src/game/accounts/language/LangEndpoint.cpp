/*
 * Sends the chosen language number to the server and turns a failed request into a logged warning,
 * so awaiting it needs no error handling.
 */
#include "game/accounts/language/LangEndpoint.h"

#include "core/logging/LoggerFactory.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("LangEndpoint");

} // namespace

Task<> LangEndpoint::UpdateLang(int lang) {
    const auto request = ApiRequest::Create("lang/updateLang").AddParam("lang", lang).ActOnce().Build();
    return WarnAndGoOn(Request(request), LOG, "update lang failed");
}

} // namespace Taleon
