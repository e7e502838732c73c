#pragma once

#include "engine/instruction/BaseInstruction.h"
#include "engine/method/CallParameters.h"
#include "engine/xliff/Xliff.h"

namespace Taleon {

/// A call of a named command. It always waits; its handler decides when the story goes on.
class CallInstruction final : public BaseInstruction, public IXliff {
public:
    QString Method; ///< In the letter case written.
    ParameterExpressions Parameters;

    CallInstruction() { WaitTap = true; }

    /// The arguments as written, without defaults. One that is a variable never set is left out.
    CallParameters BuildParams(const IEvalContext& engine) const;

    void Execute(StoryEngine& engine) override;
    std::vector<XliffNode> GetXliff(const StoryEngine& engine, XliffContext& context) const override;

private:
    XliffNode CreateXliffNode(const QString& title, const QString& source, const QString& note) const;
};

} // namespace Taleon
