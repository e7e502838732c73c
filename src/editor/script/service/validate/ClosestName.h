#pragma once

#include "editor/script/service/validate/ValidateResult.h"

#include <QStringList>
#include <optional>

namespace Taleon::Editor {

/// The candidate that `name` most likely meant, when it is a slip of the keys away: letter case aside, at most one
/// letter changed, added, left out or swapped with its neighbour in every four, and two at most. Of equally near ones
/// the first in the list. None for a name that is itself a candidate.
std::optional<QString> ClosestName(const QString& name, const QStringList& candidates);

/// The words of a finding about a name that nothing knows: the name as `word`, and as "suggestion" the known one that
/// it most likely meant, if any.
FindingWords UnknownNameWords(const QString& word, const QString& name, const QStringList& known);

} // namespace Taleon::Editor
