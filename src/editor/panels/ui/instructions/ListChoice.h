#pragma once

#include <QString>

namespace Taleon {
class Dropdown;
} // namespace Taleon

namespace Taleon::Editor {

/// Whether a list's report is the author's new choice. A list reports its value also each time it opens and each
/// time it closes: a report of the entry it was filled to show, that of `shown` or, where the list lacks it, the
/// first one, is no choice, and written back it could only change how the row is spelt. With no `shown` every report
/// is a choice.
bool IsNewChoice(const Dropdown& list, const QString& shown, int index, const QString& key);

} // namespace Taleon::Editor
