#pragma once

#include "game/Call.h"

namespace Taleon::Standin {

/// Stores a player's wording for a line of a translated chapter, new and unreviewed, in the table that the editor's
/// review reads.
Json StoreSuggestion(Call& call);

/// Makes the table of suggestions when it is missing.
void CreateSuggestionTable(Database& database);

} // namespace Taleon::Standin
