#pragma once

#include "engine/instruction/BaseInstruction.h"
#include "engine/xliff/Xliff.h"

namespace Taleon {

/// A line of narration or dialogue, which may open with a smiley that sets the speaker's emotion.
class TextInstruction final : public BaseInstruction, public IXliff {
    // What a run of the line asks, read from its texts once and kept beside the instruction's own fields: a line is
    // run again and again, by the check above all, and its texts need not be read each time.
    /// The opening smiley's emotion, or none.
    std::int8_t _emotion = NO_EMOTION;
    bool _speaks = false;
    bool _hasActor = false;

public:
    const QString Text;  ///< As written, smiley included.
    const QString Actor; ///< Without the "@"; empty before the script's first actor.

    explicit TextInstruction(QString text = {}, QString actor = {});

    /// The lower-case name of the opening smiley's emotion; empty without one.
    QString FindEmotion() const;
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
    static constexpr std::int8_t NO_EMOTION = -1;

    /// What the reader sees, without a copy where there is no smiley.
    const QString& Spoken();

    /// The text after a smiley, made at the line's first run.
    QString _afterSmiley;
};

} // namespace Taleon
