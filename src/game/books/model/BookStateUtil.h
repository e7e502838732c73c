#pragma once

#include <QString>
#include <vector>

/// The values of `BookStates` by name. The editor chooses a book's state by these names; the catalog reads the number.
namespace Taleon::BookStateUtil {

/// Every state in ascending order: 0, 1, 2, 4.
std::vector<int> All();

/// The state of a member's name, in any letter case, or of a plain decimal number; throws `ArgumentException`
/// for any other text.
int IndexOf(const QString& name);

/// The number taken as a state as it stands: 3 or -1 are no member, and show no badge.
int ValueOf(int index);

/// The member's name, such as "NO_CHANGES"; the number's text for a value that is no member.
QString NameOf(int state);

} // namespace Taleon::BookStateUtil
