#pragma once

#include <QObject>
#include <functional>

namespace Taleon::WebEngine {

/// The host's object on the page's web channel. The page calls `ready` once it is connected, `answer` with the
/// outcome of each call it was given, and `call` for a function that the host registered. Payloads are JSON text.
class PageChannel final : public QObject {
    Q_OBJECT

public:
    std::function<void()> OnReady;
    std::function<void(int id, const QString& result, const QString& error)> OnAnswer;
    std::function<void(const QString& name, const QString& arguments)> OnCall;

    Q_INVOKABLE void ready();
    Q_INVOKABLE void answer(int id, const QString& result, const QString& error);
    Q_INVOKABLE void call(const QString& name, const QString& arguments);
};

} // namespace Taleon::WebEngine
