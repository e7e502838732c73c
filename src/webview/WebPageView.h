#pragma once

#include "core/services/BrowserService.h"
#include "webview/TypedTextRelay.h"

#include <QPointer>
#include <map>
#include <memory>

class QJsonValue;
class QQmlWebChannel;

namespace Taleon::WebEngine {

class PageChannel;

/// The `IWebView` of the template "pfBrowserUI": a WebEngine view whose page talks to it over a web channel. Calls made
/// before the page is connected wait for it; a call that the page's script fails is rejected with the script's error.
/// When the page's process ends unasked, the view loads the page again: the calls sent to the old page are rejected,
/// and the new page is waited for as the first was. A key whose text the browser would spoil (a character beyond
/// U+FFFF, several characters, a NUL or a byte-order mark) reaches the page through its "expectTypedText"
/// (`TypedTextRelay`).
class WebPageView final : public Component, public IWebView {
public:
    WebPageView();
    ~WebPageView() override;

    QString Url() const override { return _url; }
    void SetUrl(const QString& url) override;
    Promise<JsonValue> CallFunction(const QString& name, const std::vector<JsonValue>& args) override;
    void RegisterFunction(const QString& name, Action<JsonValue> callback) override;
    void ListenInput(bool listen) override;
    void OnRestart(Action<> callback) override { _onRestart = std::move(callback); }

protected:
    void OnAttached() override;

private:
    struct PendingCall {
        QString Script;
        Promise<JsonValue> Result;
    };

    QObject* View() const;
    void Send(const QString& script);
    void OnReady();
    void OnAnswer(int id, const QJsonValue& result, const QString& error);
    void OnCall(const QString& name, const QJsonValue& arguments);
    void OnPageEnded();
    TypedTextRelay::Typist Typist();

    QString _url;
    PageChannel* _channel;
    QQmlWebChannel* _webChannel;
    bool _pageReady = false;
    int _nextCall = 1;
    std::map<int, PendingCall> _calls;
    std::map<QString, Action<JsonValue>> _functions;
    Action<> _onRestart;
    /// Typed texts that the browser's own key path would spoil go to the page's "expectTypedText".
    std::unique_ptr<TypedTextRelay> _typedText;
};

} // namespace Taleon::WebEngine
