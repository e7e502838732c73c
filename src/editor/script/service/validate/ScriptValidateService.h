#pragma once

#include "editor/script/service/validate/ReaderWays.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/parser/VariableCheck.h"
#include "platform/async/Task.h"

#include <functional>

namespace Taleon {
class BlockInstruction;
class ScriptParser;
template <class T>
class Injections;
} // namespace Taleon

namespace Taleon::Editor {

class IBookCast;
class VariableService;

/// Checks a chapter script before it is saved, and on the author's request: the parser's errors, duplicate labels,
/// and what the validators find on each instruction, in script order.
class ScriptValidateService : public Object {
public:
    using PhrasePredicate = std::function<bool(bool isThinking, const QString& text)>;
    using SystemTextPredicate = std::function<bool(const QString& text)>;

    /// The checks of a long chapter run in slices of about this long, a frame apart.
    static constexpr qint64 SLICE_MILLISECONDS = 40;

    static void Describe(Injections<ScriptValidateService>& d);

    /// `chapterIndex` counts from 1; later chapters are checked against the variables of those before.
    /// A failed request for the book's characters or variables fails the task.
    Task<ValidateResult> Validate(int bookId, QString script, int chapterIndex);
    /// The checks after the parse, for a known cast. Findings are added to `result`.
    void ValidateTree(const Ref<BlockInstruction>& root, std::vector<Ref<Character>> characters,
                      ValidateResult& result) const;
    /// The phrases and system texts that do not fit their bubble.
    ValidateResult CheckPhrases(const QString& script, const PhrasePredicate& checkPhrasePredicate,
                                const SystemTextPredicate& checkSystemTextPredicate) const;

private:
    /// The names that the game reads the book's cast and properties by.
    ChapterBook BookOf(const std::vector<Ref<Character>>& characters) const;

    Ref<AssetDescriptorAccess> _assets;
    Ref<CharacterDescriptorAccess> _characterDescriptors;
    Ref<ScriptParser> _scriptParser;
    Ref<IBookCast> _cast;
    Ref<VariableService> _variableService;
};

} // namespace Taleon::Editor
