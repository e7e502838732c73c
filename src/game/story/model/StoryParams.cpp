/*
 * Gathers the parameters of a chapter run step by step and hands out a copy of them in `Build`.
 * `FromResponse` or `Preview` lays the ground by replacing the progress records; `TestVariables`
 * and `Step` then write into those records, so they belong after it. The records themselves are
 * shared by reference, and seeded values show wherever the same progress is held.
 */
#include "game/story/model/StoryParams.h"

#include "engine/grammar/Token.h"

namespace Taleon {
namespace {

void CopyNumbers(const OrderedMap<QString, QString>& texts, OrderedMap<QString, int>& numbers) {
    for (const auto& [name, text] : texts) {
        // Text that is no whole number counts as 0: "12" gives 12, "many" gives 0.
        numbers.Set(name, Numbers::TryParseInt(text).value_or(0));
    }
}

/// A test value as the script would write it: a whole number, a boolean such as `true`, or else the text. The set
/// keeps it as text, and `*if $lit == true` compares with the boolean.
JsonValue TestValue(const QString& text) {
    // Numbers are tried first, so "1" becomes the number 1 and not a boolean.
    if (const std::optional<int> number = Numbers::TryParseInt(text)) {
        return JsonRules::ToValue(*number);
    }
    // Spaces are dropped for this test alone: " true " gives the boolean, while other text is kept
    // with its spaces.
    if (const std::optional<bool> boolean = Vocabulary::BooleanValue(text.trimmed())) {
        return JsonRules::ToValue(*boolean);
    }
    return JsonRules::ToValue(text);
}

} // namespace

StoryParams::Builder& StoryParams::Builder::FromResponse(const ReadChapterResponse& readAnswer, QString script,
                                                         std::vector<Ref<Character>> characters) {
    // This goes first, because it clears the chapter, its progress, the global variables and the
    // script, which the next lines fill.
    FromResponse(readAnswer.BookProgress, std::move(characters));
    _params.ChapterProgress = readAnswer.ChapterProgress;
    _params.Chapter = readAnswer.NextChapter;
    // A run with a chapter gets a record of global variables even when the answer brings none.
    _params.GlobalVarsState = readAnswer.GlobalVarsState ? readAnswer.GlobalVarsState : New<Taleon::GlobalVarsState>();
    return Script(std::move(script));
}

StoryParams::Builder& StoryParams::Builder::FromResponse(const Ref<Taleon::BookProgress>& bookProgress,
                                                         std::vector<Ref<Character>> characters) {
    _params.BookId = bookProgress->BookId;
    _params.BookProgress = bookProgress;
    _params.ChapterProgress = nullptr;
    _params.Chapter = nullptr;
    _params.GlobalVarsState = nullptr;
    return Script("").Characters(std::move(characters));
}

StoryParams::Builder& StoryParams::Builder::Preview() {
    _params.IsEditor = true;
    _params.Chapter = New<Taleon::Chapter>();
    _params.ChapterProgress = New<Taleon::ChapterProgress>();
    _params.BookProgress = New<Taleon::BookProgress>();
    _params.BookProgress->StoryState = New<StoryState>();
    _params.GlobalVarsState = New<Taleon::GlobalVarsState>();
    return *this;
}

StoryParams::Builder& StoryParams::Builder::TestVariables(const Ref<Taleon::TestVariables>& testVariables) {
    if (!testVariables) {
        return *this;
    }
    StoryState& state = RequireState();
    // These are written over what the state holds; names that are not listed keep their values.
    for (const auto& [name, text] : testVariables->Variables) {
        state.Variables.Set(name, TestValue(text));
    }
    CopyNumbers(testVariables->Relations, state.Relations);
    CopyNumbers(testVariables->Characteristics, state.Properties);
    return *this;
}

StoryParams::Builder& StoryParams::Builder::Step(int step) {
    if (!_params.ChapterProgress) {
        _params.ChapterProgress = New<Taleon::ChapterProgress>();
    }
    return Set(_params.ChapterProgress->CurrentStep, step);
}

// Creates whichever record is missing, so the reference is valid even on a builder that has had no
// other call.
StoryState& StoryParams::Builder::RequireState() {
    if (!_params.BookProgress) {
        _params.BookProgress = New<Taleon::BookProgress>();
    }
    if (!_params.BookProgress->StoryState) {
        _params.BookProgress->StoryState = New<StoryState>();
    }
    return *_params.BookProgress->StoryState;
}

} // namespace Taleon
