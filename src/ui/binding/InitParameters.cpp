/*
 * Gives an init argument's type name and value in a form for logs and error texts; null, which has
 * no type, yields an empty string.
 */
#include "ui/binding/InitParameters.h"

namespace Taleon {

InitParameter::InitParameter(const QString& text) : _value(text), _type("QString") {}

QString InitParameter::TypeName() const {
    return QString::fromLatin1(_type.data(), qsizetype(_type.size()));
}

QString InitParameter::ToString() const {
    if (const auto* text = std::any_cast<QString>(&_value)) {
        static const QRegularExpression KEY("^(#\\w+)?$");
        return KEY.match(*text).hasMatch() ? *text : "***";
    }
    // Tested before _number, which a bool also fills: true would otherwise be logged as 1.
    if (const auto* flag = std::any_cast<bool>(&_value)) {
        return *flag ? "True" : "False";
    }
    return _number ? QString::number(*_number, 'g', 15) : TypeName();
}

void InitParameter::ThrowNotA(std::string_view type) const {
    throw InvalidCastException("'" + TypeName() + "' is not a " +
                               QString::fromLatin1(type.data(), qsizetype(type.size())));
}

} // namespace Taleon
