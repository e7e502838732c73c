#include "platform/base/Exception.h"

#include "platform/base/TypeName.h"

namespace Taleon {

Exception::Exception(QString message, std::exception_ptr inner)
    : _message(std::move(message)), _utf8(_message.toUtf8()), _inner(std::move(inner)) {}

QString ExceptionMessage(const std::exception_ptr& failure) {
    const auto* known = ExceptionAs<std::exception>(failure);
    return known ? QString::fromUtf8(known->what()) : QString();
}

QString ExceptionTypeName(const std::exception_ptr& failure) {
    const auto* known = ExceptionAs<std::exception>(failure);
    return known ? ShortTypeName(TypeNameOf(typeid(*known))) : QString();
}

QString DescribeException(const std::exception_ptr& failure) {
    QString text = ExceptionTypeName(failure) + ": " + ExceptionMessage(failure);
    if (const auto* own = ExceptionAs<Exception>(failure); own && own->InnerException()) {
        text += " ---> " + DescribeException(own->InnerException());
    }
    return text;
}

} // namespace Taleon
