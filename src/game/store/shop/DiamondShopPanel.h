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
    void UpdateState(DiamondShopPanelState state);

    /// In the editor's preview a tap does nothing.
    bool IsEditor = false;

private:
    void ShowDiamonds();
    void OnClick();

    Ref<PlayerService> _players;
    Ref<ChoicePassService> _choicePasses;
    IoCProvider<DialogManager> _dialogs;
    Ref<SceneObject> _diamondsContainer;
    Ref<SceneObject> _choicePassContainer;
    Ref<UILabel> _diamonds;
    Ref<UILabel> _choicePass;
};

} // namespace Taleon
