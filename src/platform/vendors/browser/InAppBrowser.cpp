/*
 * Shows web pages as plain text in a window that is built when first needed. Open and the link
 * buttons both lead to Navigate, which fetches a page and gives it to ShowPage to split into text,
 * links and message. One cancellation source stands for the current load, so a newer navigation or
 * a close puts an end to the older one.
 */
#include "platform/vendors/browser/InAppBrowser.h"

#include "platform/net/Http.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Controls.h"
#include "platform/scene/SceneObject.h"
#include <QTextDocumentFragment>

namespace Taleon {

namespace {

constexpr float TIMEOUT_SECONDS = 30;
constexpr auto ANY_TEXT = QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption;

QString PlainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed();
}

// Finds double-quoted values, and gives an empty text when the attribute is absent. PlainText also
// decodes entities, so "?a=1&amp;b=2" is read as "?a=1&b=2".
QString Attribute(const QString& attributes, const QString& name) {
    return PlainText(QRegularExpression("\\b" + name + "=\"([^\"]*)\"").match(attributes).captured(1));
}

} // namespace

void InAppBrowser::Open(const QString& url) {
    if (!_window) {
        _window = ObjectTemplate::FindEmbedded("pfInAppBrowser")->Instantiate(Owner());
        _window->FindDescendant("CloseBrowserButton")
            ->GetComponent<Button>()
            ->OnClick.Subscribe(this, &InAppBrowser::Close);
    }
    Navigate(QUrl(url));
}

void InAppBrowser::Close() {
    if (!_window) {
        return;
    }
    _loading.Cancel();
    // The member is emptied before the listeners are told, so they find the browser closed.
    std::exchange(_window, nullptr)->Destroy();
    OnClosed();
}

bool InAppBrowser::IsOpen() const {
    return static_cast<bool>(_window);
}

// The address is a copy because ShowText below destroys the link button whose handler passed it.
Task<> InAppBrowser::Navigate(QUrl url) {
    // A new source takes the old one's place, so the load under way is cancelled and the token
    // taken next is not.
    std::exchange(_loading, {}).Cancel();
    const CancellationToken token = _loading.Token();
    _window->View().Write("address", url.toDisplayString(QUrl::RemoveQuery | QUrl::RemoveFragment));
    ShowText("…");

    // An address that is neither http nor https keeps this error and is never sent.
    HttpResponse page{.Error = "This address cannot be opened"};
    if (url.scheme() == "http" || url.scheme() == "https") {
        page = co_await Http::Send({.Url = url.toString(QUrl::FullyEncoded), .TimeoutSeconds = TIMEOUT_SECONDS}, token);
    }
    // While the page was loading the window may have closed or moved on to another address;
    // without this check the old page would overwrite the new one.
    if (token.IsCancellationRequested() || !_window) {
        co_return;
    }
    if (page.IsSuccess()) {
        ShowPage(url, page.Text());
    } else {
        ShowText(page.Error);
    }
}

void InAppBrowser::ShowPage(const QUrl& url, const QString& html) {
    static const QRegularExpression LINK(R"(<a\b([^>]*)>(.*?)</a>)", ANY_TEXT);
    static const QRegularExpression MESSAGE(R"(<script\b[^>]*\bid="message"[^>]*>(.*?)</script>)", ANY_TEXT);

    // Links are cut from the text, as their captions appear on the buttons. This must come before
    // the loop, because ShowText clears the link list.
    ShowText(PlainText(QString(html).remove(LINK)));
    for (const QRegularExpressionMatch& link : LINK.globalMatch(html)) {
        const auto button =
            ObjectTemplate::FindEmbedded("pfInAppBrowserLink")->Instantiate(_window->FindDescendant("Links"));
        button->SetName(Attribute(link.captured(1), "id"));
        button->View().Write("caption", PlainText(link.captured(2)));
        // A relative address is resolved against the page's own: "next" on a page at "/shop/list"
        // leads to "/shop/next".
        const QUrl target = url.resolved(QUrl(Attribute(link.captured(1), "href")));
        button->GetComponent<Button>()->OnClick.Subscribe(this, [this, target] { Navigate(target); });
    }
    if (const QRegularExpressionMatch message = MESSAGE.match(html); message.hasMatch()) {
        OnPageMessage(message.captured(1));
    }
}

void InAppBrowser::ShowText(const QString& text) {
    _window->View().Write("pageText", text);
    for (const Ref<SceneObject>& link : _window->FindDescendant("Links")->Children()) {
        link->SetActive(false);
        link->Destroy();
    }
}

} // namespace Taleon
