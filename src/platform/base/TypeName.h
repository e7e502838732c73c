#pragma once

#include <QString>
#include <string_view>
#include <typeinfo>

namespace Taleon {

/// The qualified name of T, which may be incomplete: "Taleon::PlayerService".
template <class T>
constexpr std::string_view RawTypeName() {
    constexpr std::string_view SIGNATURE = __PRETTY_FUNCTION__;
    constexpr size_t START = SIGNATURE.find("T = ") + 4;
    return SIGNATURE.substr(START, SIGNATURE.size() - START - 1);
}

template <class T>
QString TypeName() {
    constexpr std::string_view NAME = RawTypeName<T>();
    return QString::fromLatin1(NAME.data(), NAME.size());
}

QString TypeNameOf(const std::type_info& type);

/// The name without its namespaces.
QString ShortTypeName(const QString& qualifiedName);

template <class T>
QString ShortTypeName() {
    return ShortTypeName(TypeName<T>());
}

} // namespace Taleon
