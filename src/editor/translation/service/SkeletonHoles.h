#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace Taleon::Editor {

struct XliffImportTexts;

/// A unit of a translated file, as the import reads it.
struct ImportedUnit {
    /// The original, which a refused translation leaves in its hole.
    QString Source;
    std::optional<QString> Target;
    bool Filled = false;
    /// The target holds a character that no chapter can: the original stays in its hole.
    bool Refused = false;
};

/// The holes of a skeleton's line filled with their units' translations.
struct SkeletonHoles {
    /// Line `number` (from 1) with each hole ("%anna_12%") filled, in one pass: a translation is never read again, so
    /// it cannot open holes of its own. With `percentsDoubled` (the skeletons written since the chapter's own percent
    /// signs are doubled), "%%" is one percent sign of the chapter and never part of a hole. Each translation stays one
    /// piece of its line, and keeps its original where it cannot (a line break, a command at the line's start, a quote
    /// that its place cannot hold); so does a translation that would make the line longer than a chapter's line can be,
    /// the longest first. Each is said in `warnings`, as is a hole that no unit fills; the units whose hole is found
    /// are marked filled.
    static QString FillLine(const QString& line, int number, std::map<QString, ImportedUnit>& units,
                            QStringList& warnings, const XliffImportTexts& texts, bool percentsDoubled);
};

} // namespace Taleon::Editor
