#pragma once

#include "ui/Controller.h"

namespace Taleon {
class BlockInstruction;
} // namespace Taleon

namespace Taleon::Editor {

class StatisticService;

/// The figures of the chapter being edited: characters, choices, paid choices and their diamonds, and the shortest,
/// mean and longest of five simulated readings. The readings' random choices start from the same seed at each
/// opening, so the same script shows the same times.
class StatisticDialog final : public Component {
public:
    static constexpr int REPEAT = 5;

    static void Describe(Describer<StatisticDialog>& d);
    void Init(Ref<BlockInstruction> root, Action<> onClose);
    void OnCloseClick();

    /// "mm:ss"; minutes of 100 or more are written whole.
    static QString FormatTime(int seconds);
    /// The shortest, the mean (truncated) and the longest, joined by " / ".
    static QString TimesText(const std::vector<int>& seconds);

private:
    IoCProvider<DialogManager> _dialogManager;
    Ref<StatisticService> _statisticService;
    Ref<UILabel> _charactersText;
    Ref<UILabel> _choicesText;
    Ref<UILabel> _paidChoicesText;
    Ref<UILabel> _diamondsText;
    Ref<UILabel> _timeText;
    Ref<BlockInstruction> _root;
    Action<> _onClose;
};

} // namespace Taleon::Editor
