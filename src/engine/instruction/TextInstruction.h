#pragma once

#include "engine/instruction/BaseInstruction.h"
#include "engine/xliff/Xliff.h"

namespace Taleon {

/// A line of narration or dialogue, which may open with a smiley that sets the speaker's emotion.
class TextInstruction final : public BaseInstruction, public IXliff {
public:
    const QString Text; ///< As written, smiley included.
    QString Actor;      ///< Without the "@"; empty before the script's first actor.

    explicit TextInstruction(QString text = {});

    /// The lower-case name of the opening smiley's emotion; empty without one.
    const QString& FindEmotion() const { return _emotion; }
    /// `Text` without the smiley's place and the character after it.
    QString GetTextWithoutSmile() const;
    /// What the reader sees.
    QString GetText() const;

    void Execute(StoryEngine& engine) override;
    std::vector<XliffNode> GetXliff(const StoryEngine& engine, XliffContext& context) const override;

    /// The emotion last recorded for the current actor of an export.
    static QString GetEmotion(const XliffContext& context);
    static QString GetTextNote(const XliffContext& context);

private:
    /// Read from the text once: a line is run again and again, by the check above all, and its text need not be read
    /// each time.
    QString _emotion;
    QString _spoken;
};

} // namespace Taleon
