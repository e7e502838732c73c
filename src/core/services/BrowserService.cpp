/*
 * Creates browser objects from embedded templates and forwards calls to the web view on each
 * object. Both the browser made ahead and the one made on demand come from Load, which adds the
 * wrapper and sets the address. PrepareForUI parks one hidden browser in the service, and the next
 * CreateForUI takes it out, whether or not its address fits.
 */
#include "core/services/BrowserService.h"

#include "core/logging/LoggerFactory.h"
#include "platform/device/Application.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace Taleon {

QString BrowserWrapper::Url() const {
    return RequireView()->Url();
}

void BrowserWrapper::SetUrl(const QString& url) {
    RequireView("unsuported platform")->SetUrl(url);
}

Promise<JsonValue> BrowserWrapper::CallFunction(const QString& name, const std::vector<JsonValue>& args) {
    return RequireView()->CallFunction(name, args);
}

void BrowserWrapper::RegisterFunction(const QString& name, Action<JsonValue> callback) {
    RequireView()->RegisterFunction(name, std::move(callback));
}

void BrowserWrapper::ListenInput(bool listen) {
    if (const Ref<IWebView> view = FindView()) {
        view->ListenInput(listen);
    }
}

void BrowserWrapper::OnRestart(Action<> callback) {
    RequireView()->OnRestart(std::move(callback));
}

Ref<IWebView> BrowserWrapper::FindView() const {
    // On a phone the component is not even looked up, so ListenInput does nothing there, while the
    // calls that go through RequireView throw.
    return Application::IsMobilePlatform() ? nullptr : Owner()->GetComponent<IWebView>();
}

Ref<IWebView> BrowserWrapper::RequireView(const char* failure) const {
    if (Ref<IWebView> view = FindView()) {
        return view;
    }
    throw Exception(failure);
}

Ref<BrowserWrapper> BrowserService::CreateForUI(const QString& url) {
    // The exchange empties the slot first, so a prepared browser is handed out at most once and
    // PrepareForUI can make another. One whose object is already gone is passed over.
    if (Ref<BrowserWrapper> prepared = std::exchange(_prepared, nullptr); prepared && prepared->Owner()) {
        if (prepared->Url() == url) {
            prepared->Owner()->SetActive(true);
            return prepared;
        }
        // A browser prepared for another address is destroyed, not redirected; a new one is loaded
        // below.
        prepared->Owner()->Destroy();
    }
    return Load("pfBrowserUI", url);
}

void BrowserService::PrepareForUI(const QString& url) {
    // A program without the web view, such as one on a phone, has nothing to make.
    if (_prepared || Application::IsMobilePlatform() || !ObjectTemplate::FindEmbedded("pfBrowserUI")) {
        return;
    }
    try {
        _prepared = Load("pfBrowserUI", url);
        _prepared->Owner()->SetActive(false);
        _prepared->Owner()->SetParent(Owner(), false);
    } catch (const std::exception& error) {
        LoggerFactory::GetLogger("BrowserService")->Warn(QString("no browser was made ahead: ") + error.what());
        _prepared = nullptr;
    }
}

Ref<BrowserWrapper> BrowserService::Load(const QString& path, const QString& url) {
    const Ref<ObjectTemplate> browser = ObjectTemplate::FindEmbedded(path);
    const auto wrapper = (browser ? browser->Instantiate() : SceneObject::Create(path))->AddComponent<BrowserWrapper>();
    try {
        wrapper->SetUrl(url);
    } catch (...) {
        // SetUrl throws when the object has no web view. The object exists by then and the caller
        // gets no reference to it, so it is destroyed before the error goes on.
        wrapper->Owner()->Destroy();
        throw;
    }
    return wrapper;
}

} // namespace Taleon
