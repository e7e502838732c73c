/*
 * Turns compiler type names into readable ones, falling back to the raw name when demangling
 * fails.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

namespace Taleon {

QString TypeNameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return QString::fromLatin1(name ? name.get() : type.name());
}

QString ShortTypeName(const QString& qualifiedName) {
    // Searches backwards from the first '<', so template arguments are ignored: "A::List<B::C>"
    // gives "List<B::C>". Without a '<' the index is -1, which searches from the end.
    const qsizetype separator = qualifiedName.lastIndexOf("::", qualifiedName.indexOf('<'));
    return separator < 0 ? qualifiedName : qualifiedName.mid(separator + 2);
}

} // namespace Taleon
