#include "editor/base/ui/ToolHint.h"

#include "core/ioc/AppContext.h"
#include "core/scene/SceneObjectExtensions.h"
#include "platform/scene/Canvas.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateSettings.h"
#include "resources/packs/ResourcePackManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Taleon::Editor {

REGISTER_COMPONENT(OptionDropdownHiding);
REGISTER_COMPONENT(ToolHint);

namespace {

constexpr auto HINT_PACK = "main";

/// Between a hint above its button and the button.
constexpr float HINT_GAP = 8;

/// Moves the hint sideways, so that the window shows it whole, a little off its edges.
void KeepInsideWindow(const Ref<SceneObject>& hint) {
    constexpr float EDGE = 4;
    const Rect bounds = hint->WorldRect();
    const auto width = float(Screen::Width());
    float shift = 0;
    if (bounds.X < EDGE || bounds.Width + 2 * EDGE >= width) {
        shift = EDGE - bounds.X;
    } else if (bounds.X + bounds.Width > width - EDGE) {
        shift = width - EDGE - bounds.X - bounds.Width;
    }
    if (shift != 0) {
        hint->SetWorldPosition(hint->WorldPosition() + Vector2(shift, 0));
    }
}

/// Calls back whenever the pointer comes over the object or leaves it.
void OnHover(Component& component, std::function<void(bool)> handler) {
    const QmlObject view = component.Owner()->View();
    view.Write("showsHandCursor", true);
    view.Connect("hoveredChanged", &component,
                 [view, handler = std::move(handler)] { handler(view.Read<bool>("hovered")); });
}

} // namespace

void OptionDropdownHiding::OnAttached() {
    OnHover(*this, [this](bool hovered) {
        if (!hovered) {
            OnPointerExit();
        }
    });
}

void OptionDropdownHiding::OnPointerExit() {
    if (_callback) {
        _callback();
    }
}

void HintPanel::Describe(Describer<HintPanel>& d) {
    d.Template("UI/ChapterEditor/pfHintDown@main");
    d.Bind("Text", &HintPanel::_text);
    d.Created(&HintPanel::Init);
}

void HintPanel::Update() {
    if (!_dialogs) {
        _dialogs = AppContext::Resolve<DialogManager>();
    }
    if (!_dialogs->HasAnyDialog()) {
        return;
    }
    // A dialog on its way, with no object yet, covers the button as much as an open one.
    const Ref<SceneObject> top = _dialogs->TopOpenDialogObject();
    const Ref<SceneObject> button = Owner()->Parent();
    if (!top || !button || !button->IsChildOf(top)) {
        Owner()->Destroy();
    }
}

void HintPanel::Init(QString text) {
    _text->SetText(text);
}

QString ToolHint::Text() const {
    return _text ? *_text : SettingOr<QString>(*this, "text", QString());
}

void ToolHint::OnAttached() {
    OnHover(*this, [this](bool hovered) {
        if (hovered) {
            OnPointerEnter();
        } else {
            OnPointerExit();
        }
    });
}

void ToolHint::Hold(bool held) {
    _held = held;
    if (held) {
        RemoveHints();
    }
}

void ToolHint::OnPointerEnter() {
    if (!_held && !Text().isEmpty()) {
        ShowHint().Forget();
    }
}

Task<> ToolHint::ShowHint() {
    // A component that its template attaches is not injected.
    if (!_uiService) {
        _uiService = AppContext::Resolve<UIService>();
    }
    // The hint's template is in the editor's pack: none before the pack is there.
    if (!AppContext::Resolve<ResourcePackManager>()->IsPackLoaded(HINT_PACK)) {
        co_return;
    }
    const Ref<HintPanel> hint = co_await _uiService->CreateAsync<HintPanel>(Owner(), Text());
    if (_held) {
        hint->Owner()->Destroy();
        co_return;
    }
    // One above the layer of its button: over that layer's lists, under the dialogs that cover it.
    if (const Ref<Canvas> canvas = hint->Owner()->GetComponent<Canvas>()) {
        int layer = 0;
        for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
            if (const Ref<Canvas> own = object->GetComponent<Canvas>()) {
                layer = own->SortingOrder();
                break;
            }
        }
        canvas->SetSortingOrder(layer + 1);
    }
    // It hangs below the row of buttons, by the row's height, or with the template's `above` just over the button, for
    // a row at the bottom of its box.
    const Ref<SceneObject> row = Owner()->Parent();
    const float height = row ? row->Height() : 0;
    const bool above = SettingOr<bool>(*this, "above", false);
    hint->Owner()->SetAnchoredPosition(
        {hint->Owner()->AnchoredPosition().X, above ? hint->Owner()->Height() + HINT_GAP : -height});
    KeepInsideWindow(hint->Owner());
}

void ToolHint::OnPointerExit() {
    if (!Text().isEmpty()) {
        RemoveHints();
    }
}

void ToolHint::OnEnable() {
    // A hint left over from before the button was hidden goes.
    if (!Text().isEmpty()) {
        RemoveHints();
    }
}

void ToolHint::RemoveHints() {
    for (const Ref<SceneObject>& object : SceneObjectExtension::GetDescendants(Owner(), true)) {
        if (object->GetComponent<HintPanel>()) {
            object->Destroy();
        }
    }
}

} // namespace Taleon::Editor
