#pragma once

#include "platform/base/Event.h"
#include <QPointer>
#include <QVariant>

namespace Taleon {

/// A view of one object of a template, for the properties, functions and signals that the template declares.
/// It does not own the object; once that is gone, reads give nothing and writes do nothing.
class QmlObject {
public:
    QmlObject(QObject* object = nullptr) : _object(object) {}

    explicit operator bool() const { return !_object.isNull(); }
    QObject* Get() const { return _object; }

    bool Has(const char* property) const;
    QVariant Value(const char* property) const;
    template <class T>
    T Read(const char* property) const {
        return Value(property).value<T>();
    }
    /// Replaces a binding on the property. Throws ArgumentException when the template does not declare it.
    void Write(const char* property, const QVariant& value) const;

    QVariant Call(const char* function, const QVariantList& arguments = {}) const;

    /// Calls `handler`, which may capture `this`, on a signal ("clicked", "textChanged") until `owner` is destroyed.
    void Connect(const char* signal, Object* owner, Action<> handler) const;

private:
    QPointer<QObject> _object;
};

} // namespace Taleon
