#pragma once

#include "platform/async/Promise.h"
#include "platform/json/Json.h"
#include "platform/scene/Component.h"

namespace Taleon {

/// The embedded web view that a browser's template carries. Only the desktop editor links one.
class IWebView {
public:
    virtual ~IWebView() = default;

    virtual QString Url() const = 0;
    virtual void SetUrl(const QString& url) = 0;
    /// Calls a function of the page's script.
    virtual Promise<JsonValue> CallFunction(const QString& name, const std::vector<JsonValue>& args) = 0;
    /// Lets the page's script call `callback` by that name.
    virtual void RegisterFunction(const QString& name, Action<JsonValue> callback) = 0;
    /// Gives the keyboard and the pointer to the page, or takes them away.
    virtual void ListenInput(bool listen) = 0;
    /// Calls `callback` when the page's process ended unasked and the page loads again: the calls it had not answered
    /// were rejected, and those made from then on wait for the new page.
    virtual void OnRestart(Action<> callback) = 0;
};

/// Passes calls on to the web view of its object. Phones have none: there all but `ListenInput` throw.
class BrowserWrapper final : public Component {
public:
    QString Url() const;
    void SetUrl(const QString& url);
    Promise<JsonValue> CallFunction(const QString& name, const std::vector<JsonValue>& args = {});
    void RegisterFunction(const QString& name, Action<JsonValue> callback);
    void ListenInput(bool listen);
    void OnRestart(Action<> callback);

private:
    Ref<IWebView> FindView() const;
    Ref<IWebView> RequireView(const char* failure = "unsupported platform") const;
};

/// Makes embedded browsers from the templates "pfBrowserUI" and "pfBrowserWorld".
class BrowserService final : public Component {
public:
    /// The browser that PrepareForUI made for the same address, if there is one, else a new one.
    Ref<BrowserWrapper> CreateForUI(const QString& url);
    Ref<BrowserWrapper> CreateForWorld(const QString& url) { return Load("pfBrowserWorld", url); }
    static Ref<BrowserWrapper> Load(const QString& path, const QString& url);

    /// Makes the next browser for the UI ahead of time, out of sight: the web engine starts and the page loads while
    /// the program is idle, and CreateForUI of that address hands it over. One is kept; a failure is only logged.
    void PrepareForUI(const QString& url);
    bool HasPrepared() const { return bool(_prepared); }

private:
    Ref<BrowserWrapper> _prepared;
};

} // namespace Taleon
