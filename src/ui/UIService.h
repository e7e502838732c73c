#pragma once

#include "core/events/GameEventDispatcher.h"
#include "platform/async/Promise.h"
#include "ui/UiModel.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class IL10nService;
class IResourceDataSource;
class ISoundDataSource;
class ObjectTemplate;
class ResourceService;
class ScreenStructureManager;

/// The container of an element was destroyed while the element was loading.
DECLARE_EXCEPTION(UICreateCanceledException, Exception);

class UILoadEvent : public GameEvent {
public:
    static constexpr auto LOADING_STARTED = "uiLoadStarted";
    static constexpr auto LOADING_FINISHED = "uiLoadFinished";

    using GameEvent::GameEvent;
};

/// The one factory of UI elements: it loads a template, instantiates and prepares it, and binds its controller. An
/// element of an "embededsync" or cached template is complete when the call returns.
///
/// Prefer the Async forms: a task that is dropped still reports its failure, a promise only at Done.
class UIService final : public GameEventDispatcher {
public:
    static void Describe(Injections<UIService>& d);

    template <class T = Component>
    Task<Ref<T>> CreateAsync(UiModel model) {
        co_return CastController<T>(co_await CreateElement(std::move(model)));
    }
    /// `container` is a scene object or a ContainerType, and `args` go to the init method.
    template <class T, class Container, class... Args>
        requires(!std::is_same_v<Container, UiModel>)
    Task<Ref<T>> CreateAsync(const Container& container, Args&&... args) {
        return CreateAsync<T>(UiModel::Create<T>(std::forward<Args>(args)...).Container(container));
    }
    Task<> CreateAsync(UiCollectionModel model);
    /// Null when the template cannot be loaded.
    Task<Ref<SceneObject>> CreateWithoutControllerAsync(QString templateName);

    template <class T = Component>
    Promise<Ref<T>> Create(UiModel model) {
        RequireTemplate(model.Data.Controller);
        return CreateAsync<T>(std::move(model));
    }
    Promise<> Create(UiCollectionModel model) { return CreateAsync(std::move(model)); }
    Promise<Ref<SceneObject>> CreateWithoutController(const QString& templateName) {
        return CreateWithoutControllerAsync(templateName);
    }
    void CreateWithoutController(const QString& templateName, Action<Ref<SceneObject>> callback);

    /// One instance for each item; `configure` takes the object and the ItemData.
    template <class Item>
    Promise<> CreateCollectionWithoutController(const QString& templateName, std::vector<Item> items, auto configure) {
        return CreateCopies(templateName, int(items.size()),
                            [items, configure](const Ref<SceneObject>& object, int index) {
                                configure(object, ItemData<Item>{index, items[index]});
                            },
                            {});
    }
    template <class Item>
    void CreateCollectionWithoutController(const QString& templateName, std::vector<Item> items, auto configure,
                                           Action<> allComplete) {
        if (items.empty()) {
            return allComplete();
        }
        Promise<>(CreateCopies(
                      templateName, int(items.size()),
                      [items, configure](const Ref<SceneObject>& object, int index) {
                          configure(object, ItemData<Item>{index, items[index]});
                      },
                      allComplete))
            .Done();
    }

    /// Prepares an existing object and binds a controller to it.
    Ref<Component> AttachController(ControllerType type, const Ref<SceneObject>& object,
                                    const InitParameters& parameters = {});
    template <class T, class... Args>
    Ref<T> AttachController(const Ref<SceneObject>& object, Args&&... args) {
        return CastController<T>(
            AttachController(ControllerType::Of<T>(), object, InitParametersFor<T>(std::forward<Args>(args)...)));
    }
    /// Also renames the object.
    template <class T>
    Ref<T> BindController(const Ref<SceneObject>& object, const QString& childName) {
        const Ref<T> controller = AttachController<T>(object);
        object->SetName(childName);
        return controller;
    }
    /// Prepares an existing object without a controller: data sources, translation, events, animators.
    void InitUI(const Ref<SceneObject>& object);

    bool Loading() const { return !_inProgressRequests.empty(); }
    void FlushCache() { _cachedTemplates.clear(); }

    bool Caching = true;

private:
    /// Requests for the same class, or for the same name without a class, share one load.
    struct CreateRequest {
        QString TemplateName;
        ControllerType Controller;

        bool operator<(const CreateRequest& other) const {
            return Controller != other.Controller ? Controller < other.Controller : TemplateName < other.TemplateName;
        }
    };

    static QString RequireTemplate(ControllerType type);

    void Awake() override;
    void TranslateCaptions();
    Task<Ref<Component>> CreateElement(UiModel model);
    void Place(const Ref<SceneObject>& instance, const UiModel::UiData& data);
    Task<> CreateCopies(QString templateName, int count, Action<const Ref<SceneObject>&, int> configure,
                        Action<> allComplete);
    Task<Ref<SceneObject>> Instantiate(CreateRequest request, InitParameters parameters);
    Task<Ref<ObjectTemplate>> GetTemplate(const CreateRequest& request);
    Task<Ref<ObjectTemplate>> LoadTemplate(CreateRequest request);
    void Bind(ControllerType type, const Ref<SceneObject>& object, const InitParameters& parameters);

    IoCProvider<ScreenStructureManager> _screenStructureManager;
    Ref<ResourceService> _resourceService;
    Ref<IL10nService> _l10n;
    IoCProvider<IResourceDataSource> _resourceDataSource;
    IoCProvider<ISoundDataSource> _soundDataSource;
    std::map<CreateRequest, Task<Ref<ObjectTemplate>>> _inProgressRequests;
    std::map<CreateRequest, Ref<ObjectTemplate>> _cachedTemplates;
};

} // namespace Taleon
