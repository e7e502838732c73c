#pragma once

#include "ui/pooled/PooledScrollCacheManager.h"
#include "ui/pooled/PooledScrollPanelLayout.h"

namespace Taleon {

class ScrollView;

/// Makes the scroll view beside it a vertical list of view models in which only the visible ones have a panel.
/// Change the items through Items(); the panels follow at the end of the frame.
class PooledScroll final : public Component {
public:
    template <class ViewModel, class Panel>
    void Register(InitParameters initParams = {}) {
        _cache->Register(typeid(ViewModel), ControllerType::Of<Panel>(), std::move(initParams));
    }

    PooledScrollPanelLayout& Items() { return *_layout; }

    /// The item stays at the top while sizes settle, until the user scrolls.
    void ScrollToItem(const Ref<IPooledScrollItemViewModel>& item);
    void ScrollTop();
    void ScrollBottom();

private:
    using Entry = PooledScrollPanelLayout::Entry;

    struct ShownPanel {
        Entry Shows;
        Ref<PooledScrollItemPanel> Panel;
        const std::type_info* ViewModelType;
    };

    void OnAttached() override;
    void Awake() override;
    void LateUpdate() override;
    void ScrollTo(const Entry& entry);
    void UpdateSizes();
    void FreeOldPanels(const std::vector<Entry>& visible);
    void ShowPanel(const Entry& entry);

    Ref<ScrollView> _scrollRect;
    Ref<PooledScrollCacheManager> _cache;
    std::optional<PooledScrollPanelLayout> _layout;
    std::vector<ShownPanel> _panels;
    Entry _scrollTarget;
    float _prevOffset = 0;
    float _prevViewHeight = 0;
};

} // namespace Taleon
