#pragma once

#include "ui/Controller.h"

namespace Taleon {
class Sprite;
} // namespace Taleon

namespace Taleon::Editor {

/// One entry of a list of presets: its name, race code and type icon, in one of three looks. Clicking the icon copies
/// the name.
class PresetToggle final : public Component {
public:
    enum class SelectType { NONE, ACTIVE, SELECT };

    static const QColor DEFAULT_COLOR;
    static const QColor SELECT_COLOR;

    static void Describe(Describer<PresetToggle>& d);
    /// Entries of one group are the children of the object that holds its toggle group.
    void Init(const QString& presetName, const QString& code, Ref<ToggleGroup> toggleGroup, Ref<Sprite> icon);

    /// `ACTIVE` outlines the entry, `SELECT` checks it. Unless `silent`, an entry that it switches on reports itself.
    void UpdateSelect(SelectType type, bool silent);
    /// Default presets are drawn bold.
    void SetDefault(bool value);
    void UpdateName(const QString& presetName);
    void UpdateCode(const QString& code);
    void UpdateTextColor(const QColor& color);
    /// Keeps the colours that `UpdateTextColor` gave through later changes of the look.
    void SetNotRepaintText(bool value);
    bool NotRepaintText() const { return _notRepaintText; }
    const QString& PresetName() const { return _presetName; }
    void SetPresetName(const QString& name) { _presetName = name; }

    /// With the preset's name.
    Event<QString> OnPresetSelected;

private:
    void OnSelect(bool on);
    void OnClickedWhileOn();
    void OnIconClick();

    Ref<UILabel> _text;
    Ref<Toggle> _toggle;
    Ref<Image> _icon;
    Ref<SceneObject> _checkmark;
    Ref<UILabel> _code;
    Ref<SceneObject> _stroke;
    QString _presetName;
    SelectType _look = SelectType::NONE;
    bool _notRepaintText = false;
};

} // namespace Taleon::Editor
