#include "webview/WebPageView.h"

#include "core/logging/LoggerFactory.h"
#include "platform/scene/SceneObject.h"
#include "webview/LocalPageScheme.h"
#include "webview/PageChannel.h"

#include <QQmlWebChannel>
#include <QQuickItem>
#include <QUrl>

namespace Taleon::WebEngine {

REGISTER_COMPONENT(WebPageView);

namespace {
const auto LOG = LoggerFactory::GetLogger("WebPageView");
} // namespace

WebPageView::WebPageView() : _channel(new PageChannel), _webChannel(new QQmlWebChannel) {
    _webChannel->registerObject("host", _channel);
    _channel->OnReady = [this] { OnReady(); };
    _channel->OnAnswer = [this](int id, const QString& result, const QString& error) { OnAnswer(id, result, error); };
    _channel->OnCall = [this](const QString& name, const QString& arguments) { OnCall(name, arguments); };
}

WebPageView::~WebPageView() {
    _channel->OnReady = nullptr;
    _channel->OnAnswer = nullptr;
    _channel->OnCall = nullptr;
    delete _webChannel;
    delete _channel;
}

void WebPageView::OnAttached() {
    LocalPageScheme::Install();
    if (QObject* view = View()) {
        view->setProperty("webChannel", QVariant::fromValue(_webChannel));
        Owner()->View().Connect("pageEnded", this, [this] { OnPageEnded(); });
    }
}

void WebPageView::OnPageEnded() {
    LOG->Warn("the page's process ended: the page loads again");
    // What was sent to the old page is never answered; what waits for a page goes to the new one.
    if (_pageReady) {
        std::map<int, PendingCall> lost;
        lost.swap(_calls);
        _pageReady = false;
        for (auto& [id, call] : lost) {
            call.Result.Reject(Exception("the page ended before it answered"));
        }
    }
    if (const Action<> restarted = _onRestart) {
        restarted();
    }
}

QObject* WebPageView::View() const {
    return Owner() ? Owner()->View().Read<QObject*>("webView") : nullptr;
}

void WebPageView::SetUrl(const QString& url) {
    _url = url;
    _pageReady = false;
    if (QObject* view = View()) {
        view->setProperty("url", QUrl(url));
    }
}

Promise<JsonValue> WebPageView::CallFunction(const QString& name, const std::vector<JsonValue>& args) {
    const JsonValue list(args);
    const int id = _nextCall++;
    const QString script =
        QString("window.taleonPage && window.taleonPage.run(%1, %2, %3)")
            .arg(QString::number(id), JsonRules::Dump(JsonValue(name.toStdString())), JsonRules::Dump(list));
    Promise<JsonValue> result;
    _calls[id] = {script, result};
    if (_pageReady) {
        Send(script);
    }
    return result;
}

void WebPageView::Send(const QString& script) {
    if (QObject* view = View()) {
        QMetaObject::invokeMethod(view, "runJavaScript", Q_ARG(QString, script));
    }
}

void WebPageView::OnReady() {
    _pageReady = true;
    for (const auto& entry : _calls) {
        Send(entry.second.Script);
    }
}

void WebPageView::OnAnswer(int id, const QString& result, const QString& error) {
    const auto found = _calls.find(id);
    if (found == _calls.end()) {
        return;
    }
    const Promise<JsonValue> promise = found->second.Result;
    _calls.erase(found);
    if (!error.isEmpty()) {
        promise.Reject(Exception("page function failed: " + error));
        return;
    }
    try {
        promise.Resolve(result.isEmpty() ? JsonValue() : JsonRules::Parse(result));
    } catch (...) {
        promise.Reject(std::current_exception());
    }
}

void WebPageView::RegisterFunction(const QString& name, Action<JsonValue> callback) {
    _functions[name] = std::move(callback);
}

void WebPageView::OnCall(const QString& name, const QString& arguments) {
    const auto found = _functions.find(name);
    if (found == _functions.end()) {
        LOG->Warn("the page called an unknown function " + name);
        return;
    }
    const Action<JsonValue> callback = found->second;
    callback(JsonRules::Parse(arguments));
}

void WebPageView::ListenInput(bool listen) {
    if (QObject* view = View()) {
        view->setProperty("enabled", listen);
        if (auto* item = qobject_cast<QQuickItem*>(view); item && listen) {
            item->forceActiveFocus();
        }
    }
}

} // namespace Taleon::WebEngine
