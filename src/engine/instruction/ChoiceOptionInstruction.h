#pragma once

#include "engine/instruction/BlockInstruction.h"
#include "engine/model/ChoiceType.h"
#include "engine/xliff/Xliff.h"

namespace Taleon {

/// One option of a choice; its children are the lines that follow when it is taken.
/// The getters evaluate the option's named parameters; an absent one reads as "", 0 or false unless noted.
class ChoiceOptionInstruction final : public BlockInstruction, public IXliff {
public:
    ChoiceType Type;
    QString Text;
    ParameterExpressions Parameters;
    /// Cleared when a "once" option is taken. It lasts for the run and is not saved.
    bool CanBeChoose = true;

    explicit ChoiceOptionInstruction(ChoiceType type) : Type(type) {}

    ExpressionValue GetPropertyValue(const IEvalContext& engine, const QString& name) const;

    /// True when absent.
    bool CanShow(const IEvalContext& engine) const;
    bool IsOnce(const IEvalContext& engine) const;
    bool IsAd(const IEvalContext& engine) const;
    int GetPrice(const IEvalContext& engine) const;
    QString GetProduct(const IEvalContext& engine) const;
    QString GetAppearance(const IEvalContext& engine) const;
    QString GetClothes(const IEvalContext& engine) const;
    QString GetTitle(const IEvalContext& engine) const;
    QString GetDescription(const IEvalContext& engine) const;
    QString GetActor(const IEvalContext& engine) const;
    /// The middle when absent or empty; throws for a text that is no integer.
    int GetPan(const IEvalContext& engine) const;

    /// A gate is open when absent, and closed when it is anything but a function call.
    bool CanShowRelation(const IEvalContext& engine) const;
    QString GetRelationActor(const IEvalContext& engine) const;
    QString GetRelationType(const IEvalContext& engine) const;
    bool CanShowProp(const IEvalContext& engine) const;
    QString GetPropType(const IEvalContext& engine) const;
    int GetPropCount(const IEvalContext& engine) const;

    std::vector<XliffNode> GetXliff(const StoryEngine& engine, XliffContext& context) const override;
    void SaveRun(std::vector<int>& marks) const override {
        BlockInstruction::SaveRun(marks);
        marks.push_back(int(CanBeChoose));
    }
    void RestoreRun(const int*& marks) override {
        BlockInstruction::RestoreRun(marks);
        CanBeChoose = *marks++ != 0;
    }

private:
    bool IsGateOpen(const IEvalContext& engine, const QString& gate) const;
    ExpressionValue GetGateArgument(const IEvalContext& engine, const QString& gate, std::size_t index) const;
    std::vector<XliffNode> PrepareNodes(const IEvalContext& engine) const;
};

} // namespace Taleon
