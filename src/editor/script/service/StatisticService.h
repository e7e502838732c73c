#pragma once

#include "platform/base/Ref.h"

#include <QString>
#include <random>

namespace Taleon {
class BlockInstruction;
class IEvalContext;
} // namespace Taleon

namespace Taleon::Editor {

struct ChoiceStatistic {
    int Choices = 0;
    int PaidOptions = 0;
    int Diamonds = 0;
};

/// One simulated reading: its characters, and whether it ended by following a jump.
struct TextStatistic {
    bool Return = false;
    int Characters = 0;
};

/// The figures of the statistic dialog, from a parsed chapter.
class StatisticService : public Object {
public:
    static constexpr int CHARACTERS_IN_SEC = 13;
    static constexpr int CHOICE_TIME = 5;
    /// A reading that jumps this often is taken for a loop and ends.
    static constexpr int MAX_JUMPS = 1000;

    /// Every choice and option, whatever the conditions.
    ChoiceStatistic CalculateChoices(const BlockInstruction& block, const IEvalContext& engine) const;
    /// The visible characters of texts, questions, answers and system windows.
    int CalculateCharacters(const BlockInstruction& block, const IEvalContext& engine) const;
    /// Without markup, smileys and surrounding blanks, in UTF-16 units.
    static int CalculateLength(const QString& text);
    /// One reading from `index` on, with random answers and branches; jumps land in `root`.
    TextStatistic CalculateReadTime(const BlockInstruction& block, int index, const BlockInstruction& root);
    /// The position of the label among the root's instructions; their count when there is none.
    static int FindLabelIndex(const QString& labelName, const BlockInstruction& root);
    static void AddBlockStatistic(ChoiceStatistic& statistic, const ChoiceStatistic& stat);

    /// The one generator behind the readings.
    void Seed(unsigned seed) { _random.seed(seed); }

private:
    TextStatistic Read(const BlockInstruction& block, int index, const BlockInstruction& root, int& jumps);
    int NextInt(int count);

    std::mt19937 _random{std::random_device{}()};
};

} // namespace Taleon::Editor
