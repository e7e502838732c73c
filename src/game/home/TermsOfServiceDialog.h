#pragma once

#include "ui/Controller.h"

namespace Taleon {

class GameConfig;

/// Shows a new reader where the terms and the privacy policies are, and asks them to accept.
class TermsOfServiceDialog final : public Component {
public:
    static void Describe(Describer<TermsOfServiceDialog>& d);
    void Init(Action<> callback) { _callback = std::move(callback); }

private:
    void OnButton();
    void OnTermsofServiceButton();
    void OnPrivacyPolicyUSButton();
    void OnPrivacyPolicyEUButton();

    Ref<GameConfig> _gameConfig;
    Ref<DialogManager> _dialogManager;
    Action<> _callback;
};

} // namespace Taleon
