#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace Taleon {

/// The root of the system's failures: a message, and the failure that caused it, if any.
class Exception : public std::exception {
public:
    explicit Exception(QString message = {}, std::exception_ptr inner = nullptr);

    const QString& Message() const { return _message; }
    std::exception_ptr InnerException() const { return _inner; }
    const char* what() const noexcept override { return _utf8.constData(); }

private:
    QString _message;
    QByteArray _utf8;
    std::exception_ptr _inner;
};

/// Declares a kind of failure that adds nothing to its base.
#define DECLARE_EXCEPTION(Name, Base)                                                                                  \
    class Name : public Base {                                                                                         \
    public:                                                                                                            \
        using Base::Base;                                                                                              \
    }

DECLARE_EXCEPTION(ArgumentException, Exception);
DECLARE_EXCEPTION(ArgumentNullException, ArgumentException);
DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
DECLARE_EXCEPTION(FormatException, Exception);
DECLARE_EXCEPTION(IndexOutOfRangeException, Exception);
DECLARE_EXCEPTION(InvalidCastException, Exception);
DECLARE_EXCEPTION(InvalidOperationException, Exception);
DECLARE_EXCEPTION(IOException, Exception);
DECLARE_EXCEPTION(FileLoadException, IOException);
DECLARE_EXCEPTION(FileNotFoundException, IOException);
DECLARE_EXCEPTION(JsonException, Exception);
DECLARE_EXCEPTION(KeyNotFoundException, Exception);
DECLARE_EXCEPTION(NotSupportedException, Exception);
DECLARE_EXCEPTION(NullReferenceException, Exception);
DECLARE_EXCEPTION(OperationCanceledException, Exception);
DECLARE_EXCEPTION(OverflowException, Exception);
DECLARE_EXCEPTION(TimeoutException, Exception);

/// The failure as a T, or null. Valid while `failure` is held.
template <class T>
const T* ExceptionAs(const std::exception_ptr& failure) {
    try {
        if (failure) {
            std::rethrow_exception(failure);
        }
    } catch (const T& typed) {
        return &typed;
    } catch (...) {
    }
    return nullptr;
}

QString ExceptionMessage(const std::exception_ptr& failure);
QString ExceptionTypeName(const std::exception_ptr& failure);

/// "Type: message", followed by the chain of causes.
QString DescribeException(const std::exception_ptr& failure);

} // namespace Taleon
