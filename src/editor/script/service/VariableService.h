#pragma once

#include "editor/script/model/ScriptRecords.h"
#include "engine/parser/VariableCheck.h"
#include "platform/async/Task.h"

namespace Taleon {
template <class T>
class Injections;
}

namespace Taleon::Editor {

class ChapterEditorService;

/// The variables that each chapter of a book defines, read from the chapters' current texts line by line.
class VariableService : public Object {
public:
    static void Describe(Injections<VariableService>& d);

    /// Every chapter of the book, in the server's order.
    Task<std::vector<ChapterVariables>> FindVariables(int bookId);
    /// The chapters whose index is at most `chapterIndex`.
    Task<std::vector<ChapterVariables>> FindVariablesToChapter(int bookId, int chapterIndex);
    /// -1 for every chapter.
    Task<std::vector<ChapterVariables>> FindAnyVariables(int bookId, int chapterIndex);
    /// The current texts of the chapters whose index is at most `chapterIndex` (-1 for every chapter), in the server's
    /// order: the check of a later chapter reads what the earlier ones set.
    Task<std::vector<ChapterScript>> FindScripts(int bookId, int chapterIndex);
    /// The variables of each of those texts.
    static std::vector<ChapterVariables> VariablesOf(const std::vector<ChapterScript>& scripts);

    /// The names that "*set" and "*globalGet" lines define, without "$", in line order. The lines are read as the
    /// story engine reads them: blanks after the star and any letter case.
    static ChapterVariables ParseChapter(int index, const QString& script);

private:
    Ref<ChapterEditorService> _editorService;
};

} // namespace Taleon::Editor
