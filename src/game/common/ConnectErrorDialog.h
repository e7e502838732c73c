#pragma once

#include "core/api/ApiException.h"
#include "ui/Controller.h"

namespace Taleon {

/// Says why a request did not go through: the server could not be reached, or it was busy or failing. It offers a retry
/// when it has an action for that, and a way out when it has one for that or no retry. The chosen action runs once the
/// closing animation has.
class ConnectErrorDialog final : public Component {
public:
    static void Describe(Describer<ConnectErrorDialog>& d);
    /// Either action may be null, and an empty message stands for the usual one of the trouble.
    void Init(Action<> onRetry, Action<> onCancel, const QString& message, ServerTrouble trouble);

private:
    void OnRetry() { Choose(_onRetry); }
    void OnCancel() { Choose(_onCancel); }
    void Choose(const Action<>& action);
    void OnClosed();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _title;
    Ref<UILabel> _message;
    Ref<SceneObject> _retryButton;
    Ref<SceneObject> _cancelButton;
    Action<> _onRetry;
    Action<> _onCancel;
    Action<> _chosen;
};

} // namespace Taleon
