#include "base/Record.h"

#include "platform/json/JsonBuilder.h"

namespace Taleon::Standin {

Json ParseWithin(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.Bytes) {
        return Json(Json::value_t::discarded);
    }
    JsonBuilder builder(static_cast<std::size_t>(limits.Depth));
    if (!Json::sax_parse(text, &builder)) {
        return Json(Json::value_t::discarded);
    }
    return std::move(builder).Result();
}

} // namespace Taleon::Standin
