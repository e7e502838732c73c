#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// A script's notice: it stays for as long as its text takes to read, and then removes itself.
class NotificationDialog final : public Component {
public:
    static void Describe(Describer<NotificationDialog>& d);

    /// In seconds.
    static float CalculateDuration(const QString& text);

    Task<> Init(QString text);

private:
    void OnClosed() { Owner()->Destroy(); }

    Ref<UILabel> _notificationText;
    Ref<AdvancedAnimator> _animator;
};

} // namespace Taleon
