/*
 * Computes the figures of a script once, when the dialog is created, and writes them to its
 * labels. Characters and choices come from direct counts that use a throwaway engine with fresh
 * state, while the time comes from repeated simulated readings turned into seconds. Closing hides
 * the dialog and then tells the opener.
 */
#include "editor/chapter/ui/statistic/StatisticDialog.h"

#include "editor/script/service/StatisticService.h"
#include "engine/StoryEngine.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"

#include <algorithm>
#include <numeric>

namespace Taleon::Editor {

void StatisticDialog::Describe(Describer<StatisticDialog>& d) {
    d.Template("UI/ChapterEditor/Statistic/pfStatisticDialog@main").Fog("UI/Fog/pfDarkFog.prefab@main");
    d.Inject(&StatisticDialog::_dialogManager, &StatisticDialog::_statisticService);
    d.Bind("CharactersText", &StatisticDialog::_charactersText);
    d.Bind("ChoicesText", &StatisticDialog::_choicesText);
    d.Bind("PaidChoicesText", &StatisticDialog::_paidChoicesText);
    d.Bind("DiamondsText", &StatisticDialog::_diamondsText);
    d.Bind("TimeText", &StatisticDialog::_timeText);
    d.OnClick("CloseButton", &StatisticDialog::OnCloseClick);
    d.Created(&StatisticDialog::Init);
}

void StatisticDialog::Init(Ref<BlockInstruction> root, Action<> onClose) {
    _root = std::move(root);
    _onClose = std::move(onClose);
    // Only to evaluate parameters: never run.
    const Ref<StoryEngine> engine = New<StoryEngine>(_root, 0, New<StoryState>(), New<GlobalVarsState>());
    _charactersText->RenderText(QString::number(_statisticService->CalculateCharacters(*_root, *engine)));
    const ChoiceStatistic choices = _statisticService->CalculateChoices(*_root, *engine);
    _choicesText->RenderText(QString::number(choices.Choices));
    _paidChoicesText->RenderText(QString::number(choices.PaidOptions));
    _diamondsText->RenderText(QString::number(choices.Diamonds));

    // Seeded once, before the loop: the readings may differ from each other, yet the whole series
    // repeats at the next opening. Seeding inside the loop would make each reading start from the
    // same point.
    _statisticService->Seed(1);
    std::vector<int> seconds;
    for (int reading = 0; reading < REPEAT; ++reading) {
        seconds.push_back(_statisticService->CalculateReadTime(*_root, 0, *_root).Characters /
                          StatisticService::CHARACTERS_IN_SEC);
    }
    _timeText->RenderText(TimesText(seconds));
}

QString StatisticDialog::FormatTime(int seconds) {
    const auto twoDigits = [](int value) { return QString::number(value).rightJustified(2, u'0'); };
    // 125 seconds gives "02:05". Padding never cuts digits off, so 6000 seconds gives "100:00".
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

QString StatisticDialog::TimesText(const std::vector<int>& seconds) {
    // An empty list has no minimum or maximum and would make the mean divide by zero.
    if (seconds.empty()) {
        return FormatTime(0) + " / " + FormatTime(0) + " / " + FormatTime(0);
    }
    const auto [shortest, longest] = std::ranges::minmax(seconds);
    // Starting from 0.0 sums in double, so the division keeps its fraction until the cast below:
    // 60, 61, 65, 70 and 80 average 67.2, shown as "01:07".
    const double mean = std::accumulate(seconds.begin(), seconds.end(), 0.0) / double(seconds.size());
    return FormatTime(shortest) + " / " + FormatTime(int(mean)) + " / " + FormatTime(longest);
}

void StatisticDialog::OnCloseClick() {
    _dialogManager->Hide(this);
    // The callback is taken out of the member before it runs, so a second click cannot call it
    // again.
    if (const Action<> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

} // namespace Taleon::Editor
