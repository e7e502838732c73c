#pragma once

#include "ui/Controller.h"

namespace Taleon::Editor {

/// Closes the toolbar's answer drop-down when the pointer leaves it. In a template:
/// `Attach { type: "OptionDropdownHiding" }` on the drop-down.
class OptionDropdownHiding final : public Component {
public:
    void Init(Action<> callback) { _callback = std::move(callback); }
    void OnPointerExit();

private:
    void OnAttached() override;

    Action<> _callback;
};

/// The hint below a hovered editor button.
class HintPanel final : public Component {
public:
    static void Describe(Describer<HintPanel>& d);
    void Init(QString text);

private:
    /// A dialog opened over its button covers the button, and the hint goes: it is never drawn over a fog.
    void Update() override;

    Ref<UILabel> _text;
    Ref<DialogManager> _dialogs;
};

/// Shows a `HintPanel` with its text while the pointer is over its button; an empty text switches the hint off. In a
/// template: `Attach { type: "ToolHint"; property string text: "#hintSave" }` on the button.
class ToolHint final : public Component {
public:
    /// The text set last, else the template's.
    QString Text() const;
    void SetText(QString text) { _text = std::move(text); }
    /// While held, the hint is not shown, and one that shows goes: for a button whose own menu opens below it.
    void Hold(bool held);

    void OnPointerEnter();
    void OnPointerExit();

private:
    void OnAttached() override;
    void OnEnable() override;
    Task<> ShowHint();
    void RemoveHints();

    Ref<UIService> _uiService;
    std::optional<QString> _text;
    bool _held = false;
};

} // namespace Taleon::Editor
