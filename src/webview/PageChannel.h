#pragma once

#include <QJsonValue>
#include <QObject>
#include <functional>

namespace Taleon::WebEngine {

/// The host's object on the page's web channel. The page calls `ready` once it is connected, `answer` with the
/// outcome of each call it was given, and `call` for a function that the host registered. Payloads are the page's own
/// values, which the channel's message carries as they are: a long text is read once, with the message, and never
/// again as JSON text of its own.
class PageChannel final : public QObject {
    Q_OBJECT

public:
    std::function<void()> OnReady;
    std::function<void(int id, const QJsonValue& result, const QString& error)> OnAnswer;
    std::function<void(const QString& name, const QJsonValue& arguments)> OnCall;

    Q_INVOKABLE void ready();
    Q_INVOKABLE void answer(int id, const QJsonValue& result, const QString& error);
    Q_INVOKABLE void call(const QString& name, const QJsonValue& arguments);
};

} // namespace Taleon::WebEngine
