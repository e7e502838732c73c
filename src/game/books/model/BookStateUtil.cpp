/*
 * Translates book states between number and name through one table. A number outside the table is
 * written as its digits and read back from them, so 7 becomes "7" and then 7 again.
 */
#include "game/books/model/BookStateUtil.h"

#include "game/books/model/Book.h"
#include "platform/base/Exception.h"

#include <array>

namespace Taleon::BookStateUtil {
namespace {

struct NamedState {
    int Value;
    const char* Name;
};

// All() returns the values in this order, so the entries have to stay ascending.
constexpr std::array STATES = {NamedState{BookStates::NO_CHANGES, "NO_CHANGES"},
                               NamedState{BookStates::ANNOUNCED, "ANNOUNCED"},
                               NamedState{BookStates::UPDATED, "UPDATED"}, NamedState{BookStates::NEW, "NEW"}};

} // namespace

std::vector<int> All() {
    std::vector<int> values;
    for (const NamedState& state : STATES) {
        values.push_back(state.Value);
    }
    return values;
}

// Returns the state's value and not its place in the table: "new" gives 4, although it is the
// fourth entry.
int IndexOf(const QString& name) {
    for (const NamedState& state : STATES) {
        if (name.compare(QLatin1String(state.Name), Qt::CaseInsensitive) == 0) {
            return state.Value;
        }
    }
    bool isNumber = false;
    // toInt alone would accept surrounding spaces; the comparison with the trimmed text turns " 2"
    // away. A number too large for an int also fails and throws.
    const int number = name.trimmed() == name ? name.toInt(&isNumber, 10) : 0;
    if (!isNumber) {
        throw ArgumentException("no book state is named " + name);
    }
    return number;
}

int ValueOf(int index) {
    return index;
}

QString NameOf(int state) {
    for (const NamedState& named : STATES) {
        if (named.Value == state) {
            return QLatin1String(named.Name);
        }
    }
    return QString::number(state);
}

} // namespace Taleon::BookStateUtil
