/*
 * Builds the descriptions that say which controller an element gets, where it goes, what it is
 * called and what runs after loading. A setter checks that its value is still missing, stores it
 * in Data and returns the model, so calls chain. ItemModel turns one entry of a collection into a
 * UiModel by applying the optional converter, name and item callbacks. No scene object is created
 * here: the models just carry data.
 */
#include "ui/UiModel.h"

#include "core/util/Preconditions.h"

namespace Taleon {

using Preconditions::CheckState;

namespace {

[[noreturn]] void ThrowSecondContainer(const QString& current, const QString& newName) {
    throw InvalidOperationException("Повторная установка контейнера '" + current + "' new '" + newName + "'");
}

} // namespace

UiModel UiModel::Create(ControllerType controller, InitParameters parameters) {
    return {{.Controller = controller, .InitParameters = std::move(parameters)}};
}

// A container is either a ContainerType or a scene object, and one rules out the other, so both
// fields are checked before either is written. NONE and a null object count as not set, so a
// container can still be given after them.
void UiModel::CheckNoContainer(const QString& newName) const {
    if (Data.ContainerType != ContainerType::NONE) {
        ThrowSecondContainer(EnumName(Data.ContainerType), newName);
    }
    if (Data.Container) {
        ThrowSecondContainer(Data.Container->Name(), newName);
    }
}

UiModel& UiModel::Container(ContainerType containerType) {
    CheckNoContainer(EnumName(containerType));
    Data.ContainerType = containerType;
    Data.Container = nullptr;
    return *this;
}

UiModel& UiModel::Container(const Ref<SceneObject>& container) {
    CheckNoContainer(container ? container->Name() : "empty contaoner");
    Data.Container = container;
    return *this;
}

UiModel& UiModel::Name(const QString& name) {
    // The name is an optional, so an empty string counts as set too and a second call fails.
    CheckState(!Data.Name);
    Data.Name = name;
    return *this;
}

UiModel& UiModel::LoadCallback(Action<Ref<SceneObject>> callback) {
    CheckState(!Data.LoadCallback);
    // The stored callback takes the controller; this wrapper hands on the object that owns it.
    return SetLoadCallback([callback](const Ref<Component>& controller) { callback(controller->Owner()); });
}

UiModel& UiModel::SetLoadCallback(Action<const Ref<Component>&> callback) {
    CheckState(!Data.LoadCallback, "Callback already set");
    Data.LoadCallback = std::move(callback);
    return *this;
}

UiCollectionModel& UiCollectionModel::Container(const Ref<SceneObject>& container) {
    // The container is dereferenced before any check, so it must not be null here, unlike in
    // UiModel::Container.
    const QString name = container->Name();
    if (Data.Container) {
        ThrowSecondContainer(Data.Container->Name(), name);
    }
    Data.Container = container;
    return *this;
}

UiCollectionModel& UiCollectionModel::SetConverter(std::function<InitParameters(const InitParameter&)> convert) {
    CheckState(!Data.ControllerParamsConvertCallback, "Повторная установка конвертера");
    Data.ControllerParamsConvertCallback = std::move(convert);
    return *this;
}

UiCollectionModel& UiCollectionModel::SetItemCallback(ItemCallback callback) {
    CheckState(!Data.LoadItemCallback, "LoadItemCallback already set");
    Data.LoadItemCallback = std::move(callback);
    return *this;
}

UiCollectionModel& UiCollectionModel::LoadAllCallback(Action<> callback) {
    CheckState(!Data.LoadAllCallback, "LoadAllCallback already set");
    Data.LoadAllCallback = std::move(callback);
    return *this;
}

UiCollectionModel& UiCollectionModel::SetNameCallback(std::function<QString(const InitParameter&)> nameOf) {
    CheckState(!Data.NameCallback, "Name already set");
    Data.NameCallback = std::move(nameOf);
    return *this;
}

UiModel UiCollectionModel::ItemModel(int index) const {
    const InitParameter& item = Data.Collection.at(index);
    const auto& convert = Data.ControllerParamsConvertCallback;
    // Without a converter the item itself becomes the sole parameter: for the items {7, 8}, index
    // 1 gives the init parameters {8}.
    UiModel model = UiModel::Create(Data.Controller, convert ? convert(item) : InitParameters{item});
    // Data.Container may still be null here, which UiModel accepts as "no parent".
    model.Container(Data.Container);
    if (Data.NameCallback) {
        model.Name(Data.NameCallback(item));
    }
    if (const ItemCallback& callback = Data.LoadItemCallback) {
        // Callback, index and item are captured by value, so the lambda stays valid after this
        // collection model is gone. The field is written directly because the setter is private to
        // UiModel; the model is new, so nothing is overwritten.
        model.Data.LoadCallback = [callback, index, item](const Ref<Component>& controller) {
            callback(controller, index, item);
        };
    }
    return model;
}

} // namespace Taleon
