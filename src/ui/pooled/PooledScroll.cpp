/*
 * Gives panels to the list entries in view and takes them back from the others, in LateUpdate.
 * Callers mark changes in the layout; LateUpdate then measures the shown panels, recalculates
 * positions, frees and shows panels, and clears the marks last. It does nothing while the cache
 * loads templates. A scroll request is kept as _scrollTarget and applied anew each frame until the
 * offset changes from outside.
 */
#include "ui/pooled/PooledScroll.h"

#include "core/logging/LoggerFactory.h"
#include "platform/json/Json.h"
#include "platform/scene/Controls.h"
#include "platform/scene/TemplateSettings.h"

namespace Taleon {

REGISTER_COMPONENT(PooledScroll);

namespace {

const auto LOG = LoggerFactory::GetLogger("PooledScroll");

} // namespace

void PooledScroll::OnAttached() {
    PooledScrollViewModel settings;
    ForEachField(settings, [this](const auto& field, auto& value) {
        value = SettingOr(*this, JsonRules::CamelCase(field.Name).toLatin1(), value);
    });
    _cache = New<PooledScrollCacheManager>();
    _cache->OnLoadComplete.Subscribe(this, [this] { _layout->UpdateSizesToInitial(); });
    _layout.emplace(settings, _cache);
}

void PooledScroll::Awake() {
    _scrollRect = Owner()->GetComponentInParent<ScrollView>();
    _scrollRect->Content()->Attach(_cache);
}

void PooledScroll::ScrollToItem(const Ref<IPooledScrollItemViewModel>& item) {
    if (const Entry entry = _layout->FindItem(item)) {
        ScrollTo(entry);
    } else {
        LOG->Warn("No item with model found to scroll. ItemId=" + item->ItemId());
    }
}

void PooledScroll::ScrollTop() {
    if (!_layout->Entries().empty()) {
        ScrollTo(_layout->Entries().front());
    }
}

void PooledScroll::ScrollBottom() {
    if (!_layout->Entries().empty()) {
        ScrollTo(_layout->Entries().back());
    }
}

void PooledScroll::ScrollTo(const Entry& entry) {
    _scrollTarget = entry;
    // Takes the present offset as seen, or LateUpdate would read an earlier move by the user as
    // one made after this call and drop the target.
    _prevOffset = _scrollRect->Offset().Y;
}

void PooledScroll::UpdateSizes() {
    for (const ShownPanel& shown : _panels) {
        // A panel still to be reinitialized has the size of its old model, which must not pass to
        // the new one.
        if (_layout->Settings().DynamicItemSize && !shown.Shows->NeedReinitialize) {
            _layout->UpdateSize(shown.Shows, shown.Panel->Owner()->SizeDelta());
        }
    }
    _layout->RecalculateLayout();
    _scrollRect->Content()->View().Write("height", _layout->GetContentSize().Y);
}

void PooledScroll::LateUpdate() {
    if (_cache->Loading()) {
        return;
    }
    // The offset set below is stored in _prevOffset, so a difference here means that something
    // else scrolled.
    if (_scrollRect->Offset().Y != _prevOffset) {
        _scrollTarget = nullptr;
    }
    UpdateSizes();
    const float viewHeight = _scrollRect->Owner()->Height();
    if (_scrollTarget) {
        _scrollRect->SetOffset({0, _layout->GetScrollOffsetForItem(_scrollTarget, viewHeight)});
    }
    const float offset = _scrollRect->Offset().Y;
    if (offset == _prevOffset && viewHeight == _prevViewHeight && !_layout->Dirty()) {
        return;
    }
    const std::vector<Entry> visible = _layout->ReceiveVisibleItems(offset, viewHeight);
    // Freeing first lets entries that come into view reuse these panels in the same frame.
    FreeOldPanels(visible);
    for (const Entry& entry : visible) {
        ShowPanel(entry);
    }
    _prevOffset = offset;
    _prevViewHeight = viewHeight;
    _layout->ClearDirty();
}

void PooledScroll::FreeOldPanels(const std::vector<Entry>& visible) {
    std::erase_if(_panels, [&](const ShownPanel& shown) {
        const bool old = shown.Shows->NeedChangePanelType || std::ranges::find(visible, shown.Shows) == visible.end();
        if (old) {
            // The type stored when the panel was taken names its pool; the entry may by now hold a
            // model of another class.
            _cache->FreeItem(*shown.ViewModelType, shown.Panel);
        }
        return old;
    });
}

void PooledScroll::ShowPanel(const Entry& entry) {
    const auto shown = std::ranges::find(_panels, entry, &ShownPanel::Shows);
    const bool isNew = shown == _panels.end();
    const IPooledScrollItemViewModel& model = *entry->ItemViewModel;
    const Ref<PooledScrollItemPanel> panel = isNew ? _cache->GetOrCreateItem(typeid(model)) : shown->Panel;
    if (!panel) {
        return;
    }
    if (isNew) {
        _panels.push_back({entry, panel, &typeid(model)});
    }
    if (isNew || entry->NeedReinitialize) {
        panel->Configure(entry->ItemViewModel);
        panel->Reinitialize();
    }
    if (isNew || entry->NeedRefresh) {
        panel->Refresh();
    }
    // Layout positions count downward from the top, while the anchored Y counts upward.
    panel->Owner()->SetAnchoredPosition({entry->Position.X, -entry->Position.Y});
}

} // namespace Taleon
