#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace Taleon {

class BlockInstruction;
class LabelInstruction;

/// The labels of a script by name, so that a jump does not search the tree.
class LabelIndex {
public:
    explicit LabelIndex(BlockInstruction& script);

    /// The first label of the name, or null. One inside a condition counts only while its branch is the selected one.
    LabelInstruction* Find(const QString& name) const;

private:
    QHash<QString, std::vector<LabelInstruction*>> _labels;
};

} // namespace Taleon
