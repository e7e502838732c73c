/*
 * Shows the preview of one item and passes that item to a callback on a click. SetContent empties
 * the tile, stores the new item and starts its loader; OnPreview receives the result later and
 * fits it into the tile. The generation number ties the two together, since a tile can change its
 * item while a load is still running.
 */
#include "editor/panels/ui/content/ContentItemPanel.h"

namespace Taleon::Editor {

void ContentItemPanel::Describe(Describer<ContentItemPanel>& d) {
    d.Template(TEMPLATE);
    d.OnClick("", &ContentItemPanel::OnClick);
}

void ContentItemPanel::SetContent(const ContentViewModel& content, Action<ContentViewModel> callback) {
    ClearContent();
    _content = content;
    _callback = std::move(callback);
    // An item without a loader still answers clicks, because the item and its callback are stored
    // before this check.
    if (!content.ContentLoader) {
        return;
    }
    // Read after ClearContent has raised it. If a first item loads under 1 and a second is set
    // under 2, the first preview arrives with 1 and is dropped.
    const int generation = _generation;
    // The weak reference keeps a running load from holding the tile alive. If the tile is gone,
    // the preview has no other owner and is destroyed in the callback.
    const WeakRef<ContentItemPanel> weak(this);
    content.ContentLoader()
        .Then([weak, generation](Ref<SceneObject> preview) {
            const Ref<ContentItemPanel> tile = weak.Lock();
            if (tile) {
                tile->OnPreview(generation, preview);
            } else if (preview) {
                preview->Destroy();
            }
        })
        .Done();
}

void ContentItemPanel::OnPreview(int generation, const Ref<SceneObject>& preview) {
    if (!preview) {
        return;
    }
    if (generation != _generation) {
        preview->Destroy();
        return;
    }
    for (const Ref<SceneObject>& child : Owner()->Children()) {
        child->Destroy();
    }
    preview->SetParent(Owner());
    // The tile takes the preview's size as drawn, so that the grid's rows fit backgrounds, items and the scaled-down
    // characters alike: a scale leaves the implicit size as it was.
    if (const QmlObject view = Owner()->View(); view.Has("tileWidth")) {
        // A preview 400 wide at scale -0.5 gives a tile width of 200: the sign only mirrors the
        // drawing and must not make the size negative.
        const Vector2 scale = preview->LocalScale();
        view.Write("tileWidth", preview->View().Read<qreal>("implicitWidth") * std::abs(scale.X));
        view.Write("tileHeight", preview->View().Read<qreal>("implicitHeight") * std::abs(scale.Y));
    }
}

void ContentItemPanel::ClearContent() {
    // Raising the number here also disowns a load still running when the tile is emptied without
    // getting a new item.
    ++_generation;
    _content.reset();
    _callback = {};
    for (const Ref<SceneObject>& child : Owner()->Children()) {
        child->Destroy();
    }
}

void ContentItemPanel::OnClick() {
    if (_callback && _content) {
        _callback(*_content);
    }
}

} // namespace Taleon::Editor
