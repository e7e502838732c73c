#include "webview/WebPageView.h"

#include "core/logging/LoggerFactory.h"
#include "platform/scene/SceneObject.h"
#include "webview/LocalPageScheme.h"
#include "webview/PageChannel.h"
#include "webview/TypedTextRelay.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlWebChannel>
#include <QQuickItem>
#include <QUrl>
#include <cmath>

namespace Taleon::WebEngine {

REGISTER_COMPONENT(WebPageView);

namespace {

const auto LOG = LoggerFactory::GetLogger("WebPageView");

/// A value of the page as our JSON: a whole number stays one, as the page's numbers are all doubles on the way.
JsonValue FromPage(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        constexpr double WHOLE_LIMIT = 9007199254740992.0; // 2^53: every whole double below it is exact.
        if (std::trunc(number) == number && std::abs(number) < WHOLE_LIMIT) {
            return static_cast<int64_t>(number);
        }
        return number;
    }
    case QJsonValue::String: return value.toString().toStdString();
    case QJsonValue::Array: {
        JsonValue list = JsonValue::array();
        for (const QJsonValue& item : value.toArray()) {
            list.push_back(FromPage(item));
        }
        return list;
    }
    case QJsonValue::Object: {
        JsonValue fields = JsonValue::object();
        const QJsonObject object = value.toObject();
        for (auto field = object.begin(); field != object.end(); ++field) {
            fields[field.key().toStdString()] = FromPage(field.value());
        }
        return fields;
    }
    default: return nullptr;
    }
}

} // namespace

WebPageView::WebPageView() : _channel(new PageChannel), _webChannel(new QQmlWebChannel) {
    _webChannel->registerObject("host", _channel);
    _channel->OnReady = [this] { OnReady(); };
    _channel->OnAnswer = [this](int id, const QJsonValue& result, const QString& error) {
        OnAnswer(id, result, error);
    };
    _channel->OnCall = [this](const QString& name, const QJsonValue& arguments) { OnCall(name, arguments); };
}

WebPageView::~WebPageView() {
    _typedText.reset();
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
        _typedText = std::make_unique<TypedTextRelay>(qobject_cast<QQuickItem*>(view), Typist());
    }
}

// The page's "expectTypedText" keeps a typed text for the relay's marker key.
TypedTextRelay::Typist WebPageView::Typist() {
    return [weak = WeakRef<WebPageView>(this)](const QString& text, std::function<void()> done) {
        const Ref<WebPageView> self = weak.Lock();
        if (!self) {
            return;
        }
        self->CallFunction("expectTypedText", {JsonValue(text.toStdString())})
            .Then([done](const JsonValue&) { done(); })
            .Catch([done](const std::exception_ptr&) {
                LOG->Warn("the page did not take a typed text");
                done();
            })
            .Done();
    };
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

void WebPageView::OnAnswer(int id, const QJsonValue& result, const QString& error) {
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
    promise.Resolve(FromPage(result));
}

void WebPageView::RegisterFunction(const QString& name, Action<JsonValue> callback) {
    _functions[name] = std::move(callback);
}

void WebPageView::OnCall(const QString& name, const QJsonValue& arguments) {
    const auto found = _functions.find(name);
    if (found == _functions.end()) {
        LOG->Warn("the page called an unknown function " + name);
        return;
    }
    const Action<JsonValue> callback = found->second;
    callback(FromPage(arguments));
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
