#pragma once

#include "base/Form.h"

#include <optional>
#include <string>

namespace Taleon::Standin {

/// The two outside services that the editor's glossary check asks, answered from small tables: the geocoding search
/// ("geocode/search", an array of places) and the machine translation of one term ("mtranslate/api/ajaxfetch"). Null
/// for any other path.
std::optional<std::string> GlossaryLookup(const std::string& path, const Form& query);

/// Whether `GlossaryLookup` answers the path.
bool IsGlossaryLookup(const std::string& path);

} // namespace Taleon::Standin
