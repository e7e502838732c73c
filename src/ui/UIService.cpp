/*
 * Creates UI elements from templates. A request goes through Instantiate, which gets the template
 * from a running load, the cache or a new load, copies it, prepares the copy with InitUI and binds
 * the controller; CreateElement then places the result. A failed load travels as a null template:
 * CreateElement turns it into an exception, while the forms without a controller hand the null on.
 * Load events are sent around the work for listeners that track progress.
 */
#include "ui/UIService.h"

#include "core/logging/LoggerFactory.h"
#include "core/scene/AdvancedAnimator.h"
#include "core/scene/SceneObjectExtensions.h"
#include "platform/scene/Scene.h"
#include "resources/ResourceDataSource.h"
#include "resources/ResourceService.h"
#include "resources/audio/SoundDataSource.h"
#include "ui/screens/ScreenStructureManager.h"
#include "ui/text/L10nComponent.h"

namespace Taleon {

using SceneObjectExtension::GetOrCreateComponent;

namespace {
const auto LOG = LoggerFactory::GetLogger("UIService");
} // namespace

void UIService::Describe(Injections<UIService>& d) {
    d.Inject(&UIService::_screenStructureManager, &UIService::_resourceService, &UIService::_l10n,
             &UIService::_resourceDataSource, &UIService::_soundDataSource);
}

void UIService::Awake() {
    _l10n->OnLangChanged.Subscribe(this, &UIService::TranslateCaptions);
    // The subscription covers only later changes, so the translator is installed once by hand.
    TranslateCaptions();
}

void UIService::TranslateCaptions() {
    // The scene keeps this function, so it holds the service weakly; once the service is gone,
    // texts come back untranslated.
    Scene::SetTranslator(
        [weak = WeakRef<IL10nService>(_l10n)](const QString& text) { return weak ? weak->Message(text) : text; });
}

// The promise form of Create also calls this before it starts anything, so a controller without a
// template fails at the call itself rather than at Done.
QString UIService::RequireTemplate(ControllerType type) {
    const QString& name = type.Binding().Declaration.TemplateName;
    if (name.isEmpty()) {
        throw ArgumentException("The controller '" + type.Name() + "' names no template");
    }
    return name;
}

// Takes the model by value because `data` refers into it across the suspension. The load callback
// runs after placing and before the awaiting caller goes on.
Task<Ref<Component>> UIService::CreateElement(UiModel model) {
    const UiModel::UiData& data = model.Data;
    Dispatch(UILoadEvent(UILoadEvent::LOADING_STARTED));
    const CreateRequest request = {RequireTemplate(data.Controller), data.Controller};
    const Ref<SceneObject> instance = co_await Instantiate(request, data.InitParameters);
    if (!instance.Get()) {
        throw NullReferenceException("Template '" + request.TemplateName + "' of '" + data.Controller.Name() +
                                     "' not loaded");
    }
    Place(instance, data);
    const Ref<Component> controller = data.Controller.FindOn(*instance);
    if (data.LoadCallback) {
        data.LoadCallback(controller);
    }
    Dispatch(UILoadEvent(UILoadEvent::LOADING_FINISHED));
    co_return controller;
}

// A container that tests false but still has a pointer was set and then destroyed during the load.
// The new instance is then destroyed, and the finishing event is sent here because the exception
// skips the one in CreateElement. With no container at all, the instance is not reparented here.
void UIService::Place(const Ref<SceneObject>& instance, const UiModel::UiData& data) {
    if (data.Container) {
        instance->SetParent(data.Container);
    } else if (data.Container.Get()) {
        instance->Destroy();
        Dispatch(UILoadEvent(UILoadEvent::LOADING_FINISHED));
        throw UICreateCanceledException("Target container '' destroyed at load item '" + data.Controller.Name() +
                                        "' complete");
    }
    if (data.ContainerType != ContainerType::NONE) {
        _screenStructureManager->AttachTo(data.ContainerType, instance);
    }
    if (data.Name) {
        instance->SetName(*data.Name);
    }
}

// Starts all elements before waiting, so their loads overlap. Three items send four starting
// events, one here and one from each CreateElement. An empty collection sends none but still runs
// LoadAllCallback.
Task<> UIService::CreateAsync(UiCollectionModel model) {
    const int count = int(model.Data.Collection.size());
    if (count > 0) {
        Dispatch(UILoadEvent(UILoadEvent::LOADING_STARTED));
    }
    std::vector<AnyTask> elements;
    for (int index = 0; index < count; ++index) {
        elements.push_back(CreateElement(model.ItemModel(index)));
    }
    co_await WhenAll(std::move(elements));
    if (model.Data.LoadAllCallback) {
        model.Data.LoadAllCallback();
    }
    if (count > 0) {
        Dispatch(UILoadEvent(UILoadEvent::LOADING_FINISHED));
    }
}

Task<Ref<SceneObject>> UIService::CreateWithoutControllerAsync(QString templateName) {
    Dispatch(UILoadEvent(UILoadEvent::LOADING_STARTED));
    // The empty controller makes Instantiate skip binding.
    const Ref<SceneObject> instance = co_await Instantiate({templateName, {}}, {});
    Dispatch(UILoadEvent(UILoadEvent::LOADING_FINISHED));
    co_return instance;
}

void UIService::CreateWithoutController(const QString& templateName, Action<Ref<SceneObject>> callback) {
    CreateWithoutController(templateName).Done(std::move(callback));
}

Task<> UIService::CreateCopies(QString templateName, int count, Action<const Ref<SceneObject>&, int> configure,
                               Action<> allComplete) {
    Dispatch(UILoadEvent(UILoadEvent::LOADING_STARTED));
    std::vector<AnyTask> copies;
    for (int index = 0; index < count; ++index) {
        // The index is captured by value, so `configure` gets the right one even when copies
        // finish out of order. It gets a null object if the template could not be loaded.
        copies.push_back(
            CreateWithoutController(templateName).Then([=](const Ref<SceneObject>& copy) { configure(copy, index); }));
    }
    co_await WhenAll(std::move(copies));
    if (allComplete) {
        allComplete();
    }
    Dispatch(UILoadEvent(UILoadEvent::LOADING_FINISHED));
}

Task<Ref<SceneObject>> UIService::Instantiate(CreateRequest request, InitParameters parameters) {
    const Ref<ObjectTemplate> objectTemplate = co_await GetTemplate(request);
    if (!objectTemplate) {
        co_return nullptr;
    }
    const Ref<SceneObject> instance = objectTemplate->Instantiate();
    try {
        // Comes before Bind, so the controller meets an object that already has its data sources,
        // localization and event dispatcher.
        InitUI(instance);
        if (request.Controller) {
            Bind(request.Controller, instance, parameters);
        }
    } catch (...) {
        // Nobody else holds the instance yet, so a failed preparation or binding must remove it.
        instance->DestroyImmediate();
        throw;
    }
    co_return instance;
}

// Callers that ask during a load get the same task, so one load serves them all.
Task<Ref<ObjectTemplate>> UIService::GetTemplate(const CreateRequest& request) {
    if (const auto loading = _inProgressRequests.find(request); loading != _inProgressRequests.end()) {
        return loading->second;
    }
    if (const auto cached = _cachedTemplates.find(request); cached != _cachedTemplates.end()) {
        return Task<Ref<ObjectTemplate>>::FromResult(cached->second);
    }
    const Task<Ref<ObjectTemplate>> load = LoadTemplate(request);
    // A load that finished at once has already run its erase in LoadTemplate. Storing it now would
    // leave an entry that nothing removes, and Loading would stay true.
    if (!load.IsCompleted()) {
        _inProgressRequests.emplace(request, load);
    }
    return load;
}

// Failures are logged and become null, for each caller that shares the load. They are not cached,
// so the next request tries again. With Caching off, finished templates are not kept, but
// overlapping requests still share a load.
Task<Ref<ObjectTemplate>> UIService::LoadTemplate(CreateRequest request) {
    Ref<ObjectTemplate> loaded;
    try {
        loaded = co_await _resourceService->LoadTemplateAsync(request.TemplateName);
    } catch (const std::exception& failure) {
        LOG->Warn("Template '" + request.TemplateName + "' not loaded", failure);
    }
    _inProgressRequests.erase(request);
    if (loaded && Caching) {
        _cachedTemplates[request] = loaded;
    }
    co_return loaded;
}

// Reuses a dispatcher or animator that is already there, so preparing an object twice does not
// double them.
void UIService::InitUI(const Ref<SceneObject>& object) {
    for (const auto& user : object->GetComponentsInChildren<IResourceDataSourceProvider>(true)) {
        user->SetDataSource(_resourceDataSource.Get());
    }
    for (const auto& user : object->GetComponentsInChildren<ISoundDataSourceProvider>(true)) {
        user->SetDataSource(_soundDataSource.Get());
    }
    for (const auto& marker : object->GetComponentsInChildren<LocalizatorComponent>(true)) {
        marker->BuildL10nComponent();
    }
    GetOrCreateComponent<GameEventDispatcher>(object);
    for (const auto& model : object->GetComponentsInChildren<AdvancedAnimatorViewModel>(true)) {
        GetOrCreateComponent<AdvancedAnimator>(model->Owner())->SetWaitAnimationNames(model->WaitAnimationNames());
    }
}

Ref<Component> UIService::AttachController(ControllerType type, const Ref<SceneObject>& object,
                                           const InitParameters& parameters) {
    InitUI(object);
    Bind(type, object, parameters);
    return type.FindOn(*object);
}

// Calls itself through `attachChild` for nested controllers, which get no init parameters. A child
// needs its own dispatcher because InitUI adds one only to the object it is given; the rest of
// InitUI has already reached the children.
void UIService::Bind(ControllerType type, const Ref<SceneObject>& object, const InitParameters& parameters) {
    const auto attachChild = [this](const Ref<SceneObject>& child, ControllerType childType) {
        GetOrCreateComponent<GameEventDispatcher>(child);
        Bind(childType, child, {});
    };
    type.Binding().Bind(type, object, attachChild, parameters);
}

} // namespace Taleon
