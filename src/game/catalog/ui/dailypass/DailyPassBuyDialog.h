#pragma once

#include "ui/Controller.h"

namespace Taleon {

class CurrencyService;
class DescriptorAccess;
struct Book;

/// Tells what a daily pass for a book gives and costs, and asks to confirm.
class DailyPassBuyDialog final : public Component {
public:
    static void Describe(Describer<DailyPassBuyDialog>& d);

    /// `onConfirm` may be empty.
    void Init(const Ref<Book>& book, Action<> onConfirm);

private:
    void UpdatePrice();
    void OnConfirm();
    void OnClose() { _dialogs->Hide(this); }

    Ref<CurrencyService> _currencyService;
    Ref<DialogManager> _dialogs;
    Ref<IL10nService> _l10n;
    Ref<DescriptorAccess> _descriptorAccess;
    Ref<UIService> _uiService;
    Ref<UILabel> _mainDescription;
    Ref<UILabel> _startText;
    Ref<SceneObject> _coverContainer;
    Action<> _onConfirm;
};

} // namespace Taleon
