#pragma once

#include "platform/async/Task.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// Stands in for a phone's in-app browser: it covers the game with a page's text and a button for each link, named by
/// the link's id. It runs no scripts and keeps no cache; a page sends its message as `<script id="message">`.
class InAppBrowser final : public Component {
public:
    void Open(const QString& url);
    void Close();
    bool IsOpen() const;

    Event<QString> OnPageMessage;
    Event<> OnClosed;

private:
    Task<> Navigate(QUrl url);
    void ShowPage(const QUrl& url, const QString& html);
    void ShowText(const QString& text);

    Ref<SceneObject> _window;
    CancellationSource _loading;
};

} // namespace Taleon
