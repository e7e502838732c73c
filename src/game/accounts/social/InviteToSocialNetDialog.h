#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Invites the reader to the game's community. The callback runs once it has closed.
class InviteToSocialNetDialog final : public Component {
public:
    static void Describe(Describer<InviteToSocialNetDialog>& d);
    void Init(Action<> callback) { _callback = std::move(callback); }

private:
    void OnVkClick();
    void OnRateClick() { _dialogs->Hide(this); }
    void OnClosed();

    Ref<DialogManager> _dialogs;
    Ref<IL10nService> _l10n;
    Action<> _callback;
};

} // namespace Taleon
