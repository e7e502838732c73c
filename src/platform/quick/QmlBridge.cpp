/*
 * Passes label texts from QML through an optional translator and the tag and word-break helpers,
 * and runs the subscription behind a relayed signal under the failure guard.
 */
#include "platform/quick/QmlBridge.h"

#include "platform/base/Failures.h"
#include "platform/scene/Graphics.h"

namespace Taleon {

void TextsSingleton::SetTranslator(std::function<QString(const QString&)> translate) {
    _translate = std::move(translate);
    ++_revision;
    Q_EMIT revisionChanged();
}

QString TextsSingleton::translate(const QString& text, int) const {
    QString result = text;
    // A text without '#' never reaches the translator and comes back as it was.
    if (_translate && text.contains('#')) {
        Failures::Guard([&] { result = _translate(text); });
    }
    return result;
}

QString TextsSingleton::styled(const QString& text, int fontSize) const {
    return TagsToStyledText(text, fontSize);
}

QString TextsSingleton::breakable(const QString& text) const {
    return BreakLongWords(text);
}

void SignalRelay::Fire() const {
    // The copied pointer keeps the subscription alive through the call, even if the call destroys
    // this relay.
    Failures::Guard([subscription = _subscription] { subscription->Call(nullptr); });
}

} // namespace Taleon
