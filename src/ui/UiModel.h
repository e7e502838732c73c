/*
 * Declares two chained builders, one for a single element and one for a list, whose settings end
 * up in a public Data struct. The templates are a typed front: they wrap callbacks on concrete
 * controllers and items into lambdas over Ref<Component> and InitParameter, and pass those to
 * private setters that are not templates. The setters hold the checks against setting a value
 * twice. For a list, ItemModel joins the two by making the UiModel of one index.
 */
#pragma once

#include "ui/binding/ControllerType.h"
#include "ui/binding/InitParameters.h"
#include "ui/screens/ContainerType.h"

namespace Taleon {

// Pairs an item with its position in the list, for item callbacks that prefer one argument to two.
template <class Item>
struct ItemData {
    int Index = 0;
    Item Param;
};

/// Describes one element for the UIService. Setting anything twice throws InvalidOperationException.
class UiModel {
public:
    struct UiData {
        ControllerType Controller;
        Taleon::InitParameters InitParameters;
        Ref<SceneObject> Container;
        // NONE means that no kind of container was chosen; CheckNoContainer relies on this
        // default.
        Taleon::ContainerType ContainerType = Taleon::ContainerType::NONE;
        Action<const Ref<Component>&> LoadCallback;
        std::optional<QString> Name;
    };

    static UiModel Create(ControllerType controller, InitParameters parameters = {});

    template <class T, class... Args>
    static UiModel Create(Args&&... args) {
        // The class fixes both the controller type and, through InitParametersFor<T>, how the
        // arguments are packed, so the two cannot drift apart.
        return Create(ControllerType::Of<T>(), InitParametersFor<T>(std::forward<Args>(args)...));
    }

    UiModel& Container(ContainerType containerType);
    /// Null leaves the element without a parent.
    UiModel& Container(const Ref<SceneObject>& container);
    UiModel& Container(const Component& container) { return Container(container.Owner()); }
    UiModel& Name(const QString& name);

    /// Runs once the element is placed and named.
    UiModel& LoadCallback(Action<Ref<SceneObject>> callback);
    // std::type_identity_t keeps T from being deduced, so it has to be written out:
    // LoadCallback<T>(...). A call without it goes to the SceneObject overload.
    template <class T>
    UiModel& LoadCallback(std::type_identity_t<Action<Ref<T>>> callback) {
        // The cast happens when the callback runs, not here: a controller of another class throws
        // InvalidCastException then, while a null one is passed on as null.
        return SetLoadCallback(
            [callback](const Ref<Component>& controller) { callback(CastController<T>(controller)); });
    }

    UiData Data;

private:
    void CheckNoContainer(const QString& newName) const;
    UiModel& SetLoadCallback(Action<const Ref<Component>&> callback);
};

/// Describes one element for each item of a list. Without a converter, the item is the element's only init parameter.
class UiCollectionModel {
public:
    using ItemCallback = Action<const Ref<Component>&, int, const InitParameter&>;

    struct UiData {
        ControllerType Controller;
        // Holds the items in list order; the index given to ItemModel and to the item callback is
        // the position in here.
        InitParameters Collection;
        std::function<InitParameters(const InitParameter&)> ControllerParamsConvertCallback;
        Ref<SceneObject> Container;
        ItemCallback LoadItemCallback;
        // Not carried over by ItemModel, since it concerns the list as a whole and not one
        // element.
        Action<> LoadAllCallback;
        std::function<QString(const InitParameter&)> NameCallback;
    };

    template <class Items>
    static UiCollectionModel Create(ControllerType controller, const Items& items) {
        UiCollectionModel model;
        // The items are wrapped into InitParameter here, which drops their static type. The typed
        // setters below therefore have to name Item again to read them.
        model.Data.Controller = controller;
        for (const auto& item : items) {
            model.Data.Collection.emplace_back(item);
        }
        return model;
    }

    template <class T, class Items>
    static UiCollectionModel Create(const Items& items) {
        return Create(ControllerType::Of<T>(), items);
    }

    /// `convert` takes an Item and gives its InitParametersFor<Controller>(...).
    template <class Item>
    UiCollectionModel& ControllerParamConverter(auto convert) {
        // Item must name the type that the list was created with, as it is what the stored value
        // is read back as.
        return SetConverter([convert](const InitParameter& item) { return convert(item.Get<Item>()); });
    }

    UiCollectionModel& Container(const Ref<SceneObject>& container);
    UiCollectionModel& Container(const Component& container) { return Container(container.Owner()); }

    /// `callback` takes the controller.
    template <class T = Component>
    UiCollectionModel& LoadItemCallback(auto callback) {
        // The index and the item are dropped, for callbacks that need just the controller.
        return SetItemCallback([callback](const Ref<Component>& controller, int, const InitParameter&) {
            callback(CastController<T>(controller));
        });
    }

    /// `callback` takes the controller and then an ItemData<Item>, or the index and the item.
    template <class T, class Item>
    UiCollectionModel& LoadItemCallback(auto callback) {
        return SetItemCallback([callback](const Ref<Component>& controller, int index, const InitParameter& item) {
            // The form is chosen at compile time, and three separate arguments win if the callback
            // accepts them. For the third item it is called as callback(controller, 2, item),
            // otherwise as callback(controller, ItemData{2, item}).
            if constexpr (std::is_invocable_v<decltype(callback), Ref<T>, int, Item>) {
                callback(CastController<T>(controller), index, item.Get<Item>());
            } else {
                callback(CastController<T>(controller), ItemData<Item>{index, item.Get<Item>()});
            }
        });
    }

    UiCollectionModel& LoadAllCallback(Action<> callback);

    template <class Item>
    UiCollectionModel& Name(auto nameOf) {
        return SetNameCallback([nameOf](const InitParameter& item) { return nameOf(item.Get<Item>()); });
    }

    // Builds a new model on each call and leaves the collection unchanged, so an index can be
    // asked for repeatedly. The converter and the name callback run during the call, the item
    // callback later, on loading.
    UiModel ItemModel(int index) const;

    UiData Data;

private:
    UiCollectionModel& SetConverter(std::function<InitParameters(const InitParameter&)> convert);
    UiCollectionModel& SetItemCallback(ItemCallback callback);
    UiCollectionModel& SetNameCallback(std::function<QString(const InitParameter&)> nameOf);
};

} // namespace Taleon
