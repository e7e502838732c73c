#pragma once

#include "platform/scene/SceneObject.h"

namespace Taleon {

class IPooledScrollItemViewModel {
public:
    virtual ~IPooledScrollItemViewModel() = default;
    /// For warnings.
    virtual QString ItemId() const = 0;
};

/// The base of the controllers that show a PooledScroll's items.
class PooledScrollItemPanel : public Component {
public:
    virtual void Configure(const Ref<IPooledScrollItemViewModel>& itemModel) = 0;
    /// Rebuilds the panel for its new view model.
    virtual void Reinitialize() = 0;
    virtual void Refresh() = 0;
};

template <class T>
class PooledScrollItemPanelOf : public PooledScrollItemPanel {
public:
    void Configure(const Ref<IPooledScrollItemViewModel>& itemModel) final {
        _itemModel = itemModel.As<T>();
        if (!_itemModel) {
            throw InvalidCastException("The view model is no " + TypeName<T>());
        }
    }

protected:
    const Ref<T>& ItemModel() const { return _itemModel; }

private:
    Ref<T> _itemModel;
};

} // namespace Taleon
