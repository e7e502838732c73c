#pragma once

#include "platform/json/Json.h"

namespace Taleon::JsonRules {

/// The text of a JSON string. A byte-order mark at its start is a character of the text, and stays; `QString::fromUtf8`
/// would take it for the mark of an encoding and drop it.
QString TextOf(const JsonValue& string);

} // namespace Taleon::JsonRules
