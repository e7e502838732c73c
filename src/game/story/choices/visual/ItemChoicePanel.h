#pragma once

#include "platform/async/Task.h"
#include "ui/binding/Describer.h"

namespace Taleon {

class Animator;
class IL10nService;
class PentaPanel;
class UILabel;

/// Hands the reader an item. The callback tells that it has been taken, and that the panel may go.
class ItemChoicePanel final : public Component {
public:
    static void Describe(Describer<ItemChoicePanel>& d);
    void Init(QString item, Action<> callback, const QString& title, const QString& itemName,
              const QString& buttonText);

private:
    void Start() override;
    Task<> Open();
    Task<> OnConfirm();
    QString GetConfirmText(const QString& value) const;

    Ref<IL10nService> _translator;
    Ref<UILabel> _titleText;
    Ref<UILabel> _descriptionText;
    Ref<UILabel> _buttonText;
    Ref<Animator> _animator;
    Ref<Animator> _fogAnimator;
    Ref<PentaPanel> _penta;
    QString _item;
    Action<> _callback;
};

} // namespace Taleon
