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
    /// no text of the author's is taken for a hole. A skeleton without a version is read as it was written before.
    /// Skeletons of version 3 also carried a copy of each hole's text after the skeleton's text; the chapter itself is
    /// the original of an import, so that copy is neither written nor read.
    static constexpr const char* VERSION = "version";
    static constexpr int PERCENTS_DOUBLED = 2;
    static void MarkVersion(pugi::xml_node& skeleton);
    /// The version that the skeleton writes; 1 for one that names none.
    static int VersionOf(const pugi::xml_node& skeleton);
    /// Whether the skeleton names its version: one that lost it may be read either way.
    static bool NamesVersion(const pugi::xml_node& skeleton);
    /// The chapter that the skeleton was exported from, by its id: the import reads the translation against that
    /// chapter as it stands. Skeletons exported before it was written name none.
    static constexpr const char* CHAPTER = "chapter";
    static void MarkChapter(pugi::xml_node& skeleton, int chapterId);
    static std::optional<int> ChapterOf(const pugi::xml_node& skeleton);
    /// The chapter's text as a skeleton of version 2 writes it between its holes.
    static void AppendDoubled(QString& skeleton, QStringView text);
};

} // namespace Taleon::Editor
