#pragma once

#include "editor/translation/service/XmlTextReader.h"

#include <pugixml.hpp>

#include <QString>

#include <optional>

namespace Taleon::Editor {

/// The chapter's text as its skeleton's element holds it, and back.
struct SkeletonText {
    /// Puts `text` into `skeleton` as one CDATA section; where the text holds "]]>", the writer splits the section
    /// there, and `Read` joins the pieces again. A CR stands between sections as a text of its own, which the
    /// document's writer must put as the reference "&#13;".
    static void Write(pugi::xml_node& skeleton, const QString& text);

    /// The text of the skeleton's element: its CDATA sections, and its text read as XML reads it, in their order.
    /// Beside a CDATA section a text of blanks alone is where a tool that indents broke the line, not the chapter's.
    /// Nothing when the element holds no text at all. A character that XML cannot carry goes to `unfit`, and a
    /// reference that XML does not know throws `XmlReferenceFault`.
    static std::optional<QString> Read(const pugi::xml_node& skeleton, LineCounter& lines, std::optional<Unfit>& unfit);

    /// Each line of a skeleton is written followed by a line end: the last one is none of the chapter's.
    static QString WithoutLastLineEnd(QString text);

    /// The skeleton's format: from version 2 on, each percent sign of the chapter's own text is written twice, so that
    /// no text of the author's is taken for a hole; from version 3 on, the chapter's own text of each hole follows the
    /// skeleton's text, one "original" element to a unit, so that what a refused translation keeps is the chapter's
    /// and never the file's. A skeleton without a version is read as it was written before.
    static constexpr const char* VERSION = "version";
    static constexpr const char* ORIGINAL = "original";
    static constexpr int PERCENTS_DOUBLED = 2;
    static constexpr int ORIGINALS_KEPT = 3;
    static void MarkVersion(pugi::xml_node& skeleton);
    /// The chapter's own text of the unit `id`, after the skeleton's text.
    static void WriteOriginal(pugi::xml_node& skeleton, const QString& id, const QString& text);
    /// The version that the skeleton writes; one that lost it but `keepsOriginals` is at least of version 3.
    static int VersionOf(const pugi::xml_node& skeleton, bool keepsOriginals);
    /// Whether the skeleton names its version: one that lost it is read as the earliest, and the author is told.
    static bool NamesVersion(const pugi::xml_node& skeleton);
    /// The chapter's text as a skeleton of version 2 writes it between its holes.
    static void AppendDoubled(QString& skeleton, QStringView text);
};

} // namespace Taleon::Editor
