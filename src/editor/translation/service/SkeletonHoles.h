#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Taleon::Editor {

struct XliffImportTexts;

/// A unit of a translation, as the import reads it from the file, with the chapter's own text of it.
struct ImportedUnit {
    /// The original as the file writes it, which is only compared with the chapter's; empty for a unit that only the
    /// chapter knows.
    QString Source;
    /// The chapter's own text of the unit; none for a unit that the chapter does not have.
    std::optional<QString> Original;
    /// None where the file has no translation: no target, or one that shows nothing.
    std::optional<QString> Target;
    /// The file holds the unit.
    bool InFile = false;
    bool Filled = false;
    /// The file's original is not the chapter's text: the author changed it after the export, and the chapter's text
    /// stays in its hole, whatever the translation.
    bool Changed = false;
    /// The target holds a character that no chapter can: the original stays in its hole, and this says why.
    bool Refused = false;
    QString Refusal;
    /// The length of a target longer than any line can be, which is not kept: the original stays in its hole.
    std::optional<qsizetype> TooLong;
    /// What is said of the translations of other units of this id in the file, which are not taken: each is said at
    /// the unit's line, with what the line reads.
    QStringList NotTaken;

    /// What a hole keeps where its translation is not taken: the chapter's own text.
    const QString& Kept() const {
        static const QString none;
        return Original ? *Original : none;
    }
};

/// A skeleton's line with its holes filled.
struct FilledLine {
    QString Text;
    /// What the filling said of the line, in the order of its holes.
    QStringList Warnings;
    /// The units whose translation stands in the line.
    std::vector<QString> Translated;
};

/// The holes of a skeleton's line filled with their units' translations.
struct SkeletonHoles {
    /// Line `number` (from 1) with each hole ("%anna_12%") filled, in one pass: a translation is never read again, so
    /// it cannot open holes of its own. With `percentsDoubled` (the skeletons written since the chapter's own percent
    /// signs are doubled), "%%" is one percent sign of the chapter and never part of a hole. Each translation stays one
    /// value in its place: a value written by position or by name is quoted where the game would read it otherwise,
    /// and a translation keeps the chapter's text where nothing can hold it (a line break, a command at the line's
    /// start, a "|" in a choice's text, both kinds of quotes in a command's value); so do the units of `keep`, a unit
    /// whose text the author changed since the export, and a translation that would make the line longer than a
    /// chapter's line can be, the longest first. A unit without a translation keeps the chapter's text too. Each is
    /// said in the line's warnings, as is a hole that nothing is known of, which stays as written; the units whose hole
    /// is found are marked filled.
    static FilledLine FillLine(const QString& line, int number, std::map<QString, ImportedUnit>& units,
                               const std::set<QString>& keep, const XliffImportTexts& texts, bool percentsDoubled);
    /// The line as the chapter holds it: each hole with the chapter's text of its unit, a hole that the chapter has
    /// no text of as written.
    static QString OriginalLine(const QString& line, const std::map<QString, ImportedUnit>& units,
                                bool percentsDoubled);
    /// The units whose holes the line holds, in their order.
    static std::vector<QString> HolesOf(const QString& line, bool percentsDoubled);
};

} // namespace Taleon::Editor
