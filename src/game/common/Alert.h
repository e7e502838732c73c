#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Tells the reader something, and reports once its closing animation has run.
class Alert final : public Component {
public:
    static void Describe(Describer<Alert>& d);
    void Init(const QString& title, const QString& message, Action<> closeCallback);

private:
    void OnOk() { _dialogManager->Hide(this); }
    void OnClosed();

    IoCProvider<DialogManager> _dialogManager;
    Ref<IL10nService> _l10n;
    Ref<UILabel> _title;
    Ref<UILabel> _message;
    Action<> _closeCallback;
};

} // namespace Taleon
