/*
 * Looks up properties, functions and signals of a QML object by name at run time, through Qt's
 * meta-object system. Values travel as QVariant in both directions. Functions and signals share
 * one lookup that throws on an unknown name, while a vanished object is passed over quietly.
 */
#include "platform/scene/QmlObject.h"

#include "platform/quick/QmlBridge.h"
#include <QQmlProperty>

namespace Taleon {

namespace {

// Searches from the highest index down, so a method of the most derived type wins over an
// inherited one of the same name. Only names are compared, not parameters.
QMetaMethod FindMethod(const QObject& object, const char* name) {
    const QMetaObject& type = *object.metaObject();
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        if (type.method(index).name() == name) {
            return type.method(index);
        }
    }
    throw ArgumentException(QString("%1 has no function or signal '%2'").arg(type.className(), name));
}

} // namespace

bool QmlObject::Has(const char* property) const {
    return _object && QQmlProperty(_object, property).isProperty();
}

QVariant QmlObject::Value(const char* property) const {
    const QVariant value = QQmlProperty::read(_object, property);
    // A `var` property can hold a script value; unwrapped, an array becomes a list that the typed
    // Read can convert.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

void QmlObject::Write(const char* property, const QVariant& value) const {
    if (_object && !QQmlProperty::write(_object, property, value)) {
        throw ArgumentException(QString("%1 has no writable property '%2' for that value")
                                    .arg(_object->metaObject()->className(), property));
    }
}

QVariant QmlObject::Call(const char* function, const QVariantList& arguments) const {
    QVariant result;
    if (!_object) {
        return result;
    }
    const auto argument = [&](int index) {
        // A place past the end of the list gives an empty argument, which ends the argument list
        // for invoke.
        return index < arguments.size() ? Q_ARG(QVariant, arguments[index]) : QGenericArgument();
    };
    const QMetaMethod method = FindMethod(*_object, function);
    // A QML function without a declared return type returns a QVariant. With any other return
    // type, the result stays an invalid QVariant.
    const auto returned =
        method.returnType() == QMetaType::QVariant ? Q_RETURN_ARG(QVariant, result) : QGenericReturnArgument();
    method.invoke(_object, Qt::DirectConnection, returned, argument(0), argument(1), argument(2), argument(3));
    return result;
}

void QmlObject::Connect(const char* signal, Object* owner, Action<> handler) const {
    if (!_object) {
        return;
    }
    const QMetaMethod source = FindMethod(*_object, signal);
    auto* relay =
        new SignalRelay(_object, Subscription::Start(owner, {}, [handler = std::move(handler)](void*) { handler(); }));
    // An alias starts to signal its changes only once it has been read.
    if (const QByteArray name(signal); name.endsWith("Changed")) {
        // "textChanged" loses its last 7 characters, so "text" is read and the value dropped.
        _object->property(name.chopped(int(std::strlen("Changed"))));
    }
    QObject::connect(_object, source, relay, FindMethod(*relay, "Fire"));
}

} // namespace Taleon
