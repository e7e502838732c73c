#pragma once

#include "game/store/choicepass/ChoicePass.h"
#include "ui/Controller.h"

namespace Taleon {

class ChoicePassService;
class PlayerService;

/// The counter beside a story's answers: the diamond balance, or the passes for this book. A tap sells diamonds.
class DiamondShopPanel : public Component {
public:
    static void Describe(Describer<DiamondShopPanel>& d);

    void Init(int bookId);
    /// Shows the present diamonds and passes.
    void UpdateCounts();
    void UpdateState(DiamondShopPanelState state);

    /// In the editor's preview there are no diamonds, and a tap does nothing.
    bool IsEditor = false;

private:
    void OnClick();

    Ref<PlayerService> _players;
    Ref<ChoicePassService> _choicePasses;
    IoCProvider<DialogManager> _dialogs;
    Ref<SceneObject> _diamondsContainer;
    Ref<SceneObject> _choicePassContainer;
    Ref<UILabel> _diamonds;
    Ref<UILabel> _choicePass;
    int _bookId = 0;
};

} // namespace Taleon
