#pragma once

#include "core/api/ApiException.h"
#include "ui/Controller.h"

namespace Taleon {

/// Asks whether to leave a chapter while the server does not take its requests, named by what the server did, and says
/// what becomes of the reader's progress. It answers after its closing animation, and not at all when something else
/// has closed it.
class ConfirmStopDialog final : public Component {
public:
    static void Describe(Describer<ConfirmStopDialog>& d);

    /// `kept`: what the reader has read waits on the device for the server, so that leaving loses nothing.
    void Init(ServerTrouble trouble, bool kept, Action<bool> onAnswer);

private:
    void OnConfirmClick() { Answer(true); }
    void OnCancelClick() { Answer(false); }
    void Answer(bool isConfirm);
    void OnClosed() const;

    IoCProvider<DialogManager> _dialogManager;
    Ref<UILabel> _title;
    Ref<UILabel> _message;
    Action<bool> _onAnswer;
    std::optional<bool> _isConfirm;
};

} // namespace Taleon
