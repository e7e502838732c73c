#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/scene/Sprite.h"
#include "resources/ResourceDataSource.h"

namespace Taleon {

class DropdownField;

/// Fills the drop-down beside it with texts, icons or both. Settings: `icon`, the image that shows the chosen one.
class AdvancedDropDown final : public Component, public IResourceDataSourceProvider {
public:
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    const std::vector<Ref<Sprite>>& Icons() const { return _icons; }

    void SetOptions(const QStringList& labels) { Draw(labels, {}); }
    void SetOptions(const std::vector<Ref<Sprite>>& icons) { Draw({}, icons); }
    void SetOptions(const OrderedMap<QString, Ref<Sprite>>& options);
    /// With the icons' resource names; drawn once all have loaded.
    void SetOptions(const OrderedMap<QString, QString>& options);

    Event<int> OnValueChanged;
    Event<> OnOptionsUpdated;

private:
    void Awake() override;
    void Draw(QStringList labels, std::vector<Ref<Sprite>> icons);
    void ShowSelectedIcon() const;
    Ref<DropdownField> Field() const;

    std::vector<Ref<Sprite>> _icons;
    int _request = 0;
};

/// Steps through a list of values. Settings: `leftButton`, `rightButton`, `currentText`, `values`, `looped`.
class HorizontalSelect final : public Component {
public:
    const QStringList& Values() const { return _values; }
    QString Value() const;
    /// -1 without a value.
    int Index() const { return _value ? int(_values.indexOf(*_value)) : -1; }
    void SetValues(const QStringList& values);
    void SetCurrentValue(const QString& value);
    void SetCurrentIndex(int index);

    Event<int> OnChanged;

private:
    void OnAttached() override;
    void Start() override;
    void StepBy(int step);
    void Show() const;

    QStringList _values;
    std::optional<QString> _value;
};

} // namespace Taleon
