#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace Taleon {

class BlockInstruction;
class GotoInstruction;
class LabelInstruction;

/// The labels of a script by name, so that a jump does not search the tree.
class LabelIndex {
public:
    explicit LabelIndex(BlockInstruction& script);
    /// From the labels of a script in the order of its walk.
    explicit LabelIndex(const std::vector<LabelInstruction*>& labels);

    /// The first label of the name, or null. One inside a condition counts only while its branch is the selected one.
    LabelInstruction* Find(const QString& name) const;
    /// The same for the label that the jump names. A loop takes one jump again and again: its labels are looked up
    /// by the name once.
    LabelInstruction* Find(const GotoInstruction& jump) const;

private:
    using Labels = std::vector<LabelInstruction*>;
    /// Up to this many labels of a name are compared with each other for their blocks.
    static constexpr std::size_t FEW_PLACES = 8;
    static void LeaveOutRepeats(Labels& labels);
    static LabelInstruction* FirstReachable(const Labels* labels);
    const Labels* Named(const QString& name) const;

    QHash<QString, Labels> _labels;
    /// The jump taken last, and its labels; none for a name without labels.
    mutable const GotoInstruction* _lastJump = nullptr;
    mutable const Labels* _lastJumpLabels = nullptr;
};

} // namespace Taleon
