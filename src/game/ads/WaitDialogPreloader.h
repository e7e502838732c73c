#pragma once

#include "core/ioc/Injection.h"

namespace Taleon {

class DialogManager;
struct AdShowEvent;
template <class Message>
class Subscriber;

/// Puts the wait dialog up on the current screen, and takes it down on request or when an interstitial has ended.
class WaitDialogPreloader final : public Object, public IDisposable {
public:
    static void Describe(Injections<WaitDialogPreloader>& d);

    void Show();
    /// Does nothing when none is open.
    void Hide();
    void Dispose() override { EndSubscriptions(); }

private:
    IoCProvider<DialogManager> _dialogs;
    Ref<Subscriber<AdShowEvent>> _adShowSubscriber;
    bool _isInited = false;
};

} // namespace Taleon
