#pragma once

#include "ui/Controller.h"

namespace Taleon {

class QRWebCamManager;

/// The two ends of moving an account: showing this device's code, and scanning another's. The caller hides it.
class QRSelectDialog final : public Component {
public:
    static constexpr auto CLOSE = "close";

    static void Describe(Describer<QRSelectDialog>& d);
    /// The callback gets `CLOSE`, or a scanned transfer text.
    void Init(const QString& qrInfo, Action<QString> callback);

private:
    void Start() override;
    Task<> CreateReader();
    void OnCloseClick();
    void OnShowButtonClick();
    Task<> OnScanButtonClick();
    Task<> OnBackButtonClick();

    Ref<ScreenStructureManager> _screenStructure;
    Ref<IL10nService> _translator;
    Ref<UIService> _uiService;
    Ref<DialogManager> _dialogs;
    Ref<Image> _logoImage;
    Ref<SceneObject> _qrDialog;
    Ref<SceneObject> _qrPanel;
    Ref<QRWebCamManager> _qrManager;
    Action<QString> _callback;
    QString _qrInfo;
};

} // namespace Taleon
