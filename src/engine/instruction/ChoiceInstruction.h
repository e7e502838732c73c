#pragma once

#include "engine/instruction/ChoiceOptionInstruction.h"
#include "platform/base/Ref.h"

namespace Taleon {

struct ChoiceModel;
struct ChoiceOptionModel;

/// A question with its options. Executing it hands the listener a model and waits; once it is answered, stepping
/// goes through the chosen option. A choice that is hidden, or has no option left, is passed over.
class ChoiceInstruction final : public BlockInstruction, public IXliff {
public:
    ChoiceType Type = ChoiceType::TEXT;
    QString Text;
    ParameterExpressions Parameters;

    ChoiceInstruction() { WaitTap = true; }

    void AddOption(std::unique_ptr<ChoiceOptionInstruction> option);
    const std::vector<ChoiceOptionInstruction*>& Options() const { return _options; }
    /// Throws when there is no such option.
    ChoiceOptionInstruction& RequireOption(int optionId) const;
    /// The option taken at the last answer, or null.
    ChoiceOptionInstruction* Chosen() const { return _chosen; }

    bool CanShow(const IEvalContext& engine) const;
    int GetId(const IEvalContext& engine, int defaultId) const;
    QString GetChoiceId(const IEvalContext& engine) const;
    void Choose(int optionId, const IEvalContext& engine);

    /// "Go left, now!" gives "go_left_now".
    static QString PrepareTranslit(const QString& text);
    static QString PrepareChoiceKey(int id, ChoiceType type, const QString& text);
    static QString PrepareOptionKey(ChoiceType type, const QString& text);

    void Execute(StoryEngine& engine) override;
    bool HasNext() const override { return _chosen && _chosen->HasNext(); }
    BaseInstruction* GetNext() override { return _chosen ? _chosen->GetNext() : nullptr; }
    void Rewind() override;
    void Seek(BaseInstruction& option) override { SetChosen(option.As<ChoiceOptionInstruction>()); }
    void SaveRun(std::vector<int>& marks) const override;
    void RestoreRun(const int*& marks) override;
    std::vector<XliffNode> GetXliff(const StoryEngine& engine, XliffContext& context) const override;

private:
    void SetChosen(ChoiceOptionInstruction* option) {
        _chosen = option;
        RunChanged();
    }
    /// Without `shown`, the texts and keys are left out.
    Ref<ChoiceModel> BuildModel(const IEvalContext& engine, bool shown) const;
    Ref<ChoiceOptionModel> BuildOptionModel(const ChoiceOptionInstruction& option, const IEvalContext& engine,
                                            bool shown) const;

    /// A key as made last, with what it was made of: a choice is shown again and again, and its text changes only
    /// where a translation puts another in.
    struct MadeKey {
        bool Made = false;
        ChoiceType Type = ChoiceType::TEXT;
        int Id = 0;
        QString Text;
        QString Key;
    };
    static const QString& KeyOf(MadeKey& made, ChoiceType type, int id, const QString& text, bool withId);
    const QString& OptionKey(const ChoiceOptionInstruction& option) const;

    std::vector<ChoiceOptionInstruction*> _options;
    ChoiceOptionInstruction* _chosen = nullptr;
    mutable MadeKey _key;
    mutable std::vector<MadeKey> _optionKeys;
};

} // namespace Taleon
