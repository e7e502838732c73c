#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {

class DialogManager;
class VipService;
struct UiEvent;
template <class Message>
class Publisher;

/// Opens the VIP dialog on a fresh record, for the buttons that advertise it.
class VipOpener : public Object {
public:
    static void Describe(Injections<VipOpener>& d);

    /// Never fails: the player is told instead. `place` goes to the statistics.
    Task<> Open(QString place, Action<> onClosed = {});

private:
    Ref<VipService> _vipService;
    IoCProvider<DialogManager> _dialogs;
    Ref<Publisher<UiEvent>> _uiEvents;
};

} // namespace Taleon
