#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Draws this device's transfer text as a QR code.
class QRShowDialog final : public Component {
public:
    static void Describe(Describer<QRShowDialog>& d);
    /// An empty text leaves the picture blank.
    void Init(const QString& qrInfo);

private:
    void OnCloseClick() { _dialogs->Hide(this); }

    Ref<DialogManager> _dialogs;
    Ref<Image> _qrImage;
};

} // namespace Taleon
