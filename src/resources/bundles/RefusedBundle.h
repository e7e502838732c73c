#pragma once

#include <QString>

namespace Taleon {

/// A bundle that came whole but whose file the reader refused, such as one naming a file outside itself.
struct RefusedBundle {
    QString Name;
    QString Reason;
};

} // namespace Taleon
