#pragma once

#include "engine/parser/VariableCheck.h"
#include "platform/async/Task.h"

namespace Taleon {

template <class T>
class Injections;

/// Notes the memory in use at a named place, if the admin console has asked for that.
class IMemoryLog {
public:
    virtual ~IMemoryLog() = default;
    virtual void LogMemory(const QString& place) = 0;
};

/// The one way from the text of a chapter to its instruction tree. It keeps nothing between calls.
class ScriptParser : public Object {
public:
    static void Describe(Injections<ScriptParser>& d);

    /// With `variables`, even none, every variable that the script reads has to be defined.
    ParseResult Parse(const QString& script,
                      const std::optional<std::vector<ChapterVariables>>& variables = std::nullopt) const;
    /// Also reports what `ScriptValidator` finds.
    ParseResult ParseAndValidate(const QString& script) const;
    /// Throws for any error.
    Ref<BlockInstruction> ParseOrFail(const QString& script) const;
    /// The number of text lines of each actor, in order of appearance; nothing when no tree can be built.
    std::optional<OrderedMap<QString, int>> ParseActors(const QString& script) const;

    /// The result for an empty script.
    static ParseResult GenerateParseError();
    /// Parses on another thread, without marks in the memory log: a long chapter takes a while, and the screen goes on
    /// moving meanwhile.
    static Task<ParseResult> ParseAside(QString script);

private:
    void Mark(const QString& place) const;

    Ref<IMemoryLog> _memoryLog; ///< Null in a parser that the container did not make.
};

} // namespace Taleon
