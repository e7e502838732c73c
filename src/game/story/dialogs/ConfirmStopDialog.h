#pragma once

#include "ui/Controller.h"

namespace Taleon {

/// Asks whether to leave a chapter while the server is out of reach. It answers after its closing animation, and not
/// at all when something else has closed it.
class ConfirmStopDialog final : public Component {
public:
    static void Describe(Describer<ConfirmStopDialog>& d);

    void Init(Action<bool> onAnswer) { _onAnswer = std::move(onAnswer); }

private:
    void OnConfirmClick() { Answer(true); }
    void OnCancelClick() { Answer(false); }
    void Answer(bool isConfirm);
    void OnClosed() const;

    IoCProvider<DialogManager> _dialogManager;
    Action<bool> _onAnswer;
    std::optional<bool> _isConfirm;
};

} // namespace Taleon
