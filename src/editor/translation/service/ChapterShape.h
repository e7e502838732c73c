#pragma once

#include <QString>

#include <map>
#include <vector>

namespace Taleon::Editor {

/// How the game reads a chapter, line by line, as its parser does: each instruction's kind and place, a text line's
/// speaker, emotion and wait, a command's name, the parameters of a command, a choice or an option by name (or
/// position) and kind of value, and the lines that fail, folded into one number a line. The texts themselves are left
/// out, so that a translation reads as its original does unless it changes what a line does. Made on any thread.
class ChapterShape {
public:
    static ChapterShape Of(const QString& script);

    /// The lines, from 1 and in order, that `other` reads otherwise than this chapter.
    std::vector<int> LinesReadOtherwise(const ChapterShape& other) const;

private:
    std::map<int, size_t> _lines;
};

} // namespace Taleon::Editor
