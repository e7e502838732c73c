#pragma once

#include "platform/base/Event.h"
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Taleon {

/// "Texts" in QML: what labels need in order to translate and to show tags.
class TextsSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Texts)
    QML_SINGLETON
    Q_PROPERTY(int revision MEMBER _revision NOTIFY revisionChanged)

public:
    void SetTranslator(std::function<QString(const QString&)> translate);

    /// Pass `revision`, so that the binding runs again when the language changes.
    Q_INVOKABLE QString translate(const QString& text, int revision) const;
    Q_INVOKABLE QString styled(const QString& text, int fontSize) const;
    /// A plain text that may break inside a word too long for any line.
    Q_INVOKABLE QString breakable(const QString& text) const;

Q_SIGNALS:
    void revisionChanged();

private:
    std::function<QString(const QString&)> _translate;
    int _revision = 0;
};

/// Turns a signal of its parent, known by name only, into a call of ours.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* sender, std::shared_ptr<Subscription> subscription)
        : QObject(sender), _subscription(std::move(subscription)) {}

public Q_SLOTS:
    void Fire() const;

private:
    std::shared_ptr<Subscription> _subscription;
};

} // namespace Taleon
