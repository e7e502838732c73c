#pragma once

#include "ui/Controller.h"

namespace Taleon {

struct UiEvent;
template <class Message>
class Publisher;

/// Tells the reader, after an interstitial, that any purchase ends them. Its opener sets the two callbacks.
class HideAdDialog final : public Component {
public:
    static void Describe(Describer<HideAdDialog>& d);

    Action<> OnShowShop;
    Action<> OnClose;

private:
    void OnCloseClick() { CloseWith(OnClose); }
    void OnShop();
    void CloseWith(Action<> next);

    Ref<DialogManager> _dialogs;
    Ref<Publisher<UiEvent>> _uiPublisher;
};

} // namespace Taleon
