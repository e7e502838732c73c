/*
 * Converts a chapter's skeleton text to and from its XML element, and keeps the format version and
 * chapter id as attributes there. The version decides how percent signs are read back, so text
 * built with `AppendDoubled` belongs with `MarkVersion`.
 */
#include "editor/translation/service/SkeletonText.h"

#include <algorithm>
#include <vector>

namespace Taleon::Editor {
namespace {

bool IsBlankText(const pugi::xml_node& node) {
    const std::string_view value = node.value();
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

} // namespace

void SkeletonText::Write(pugi::xml_node& skeleton, const QString& text) {
    // XML reads a CR in a CDATA section as a line feed, so each CR stands between sections, as a text of its own.
    const QStringList pieces = text.split(u'\r');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            skeleton.append_child(pugi::node_pcdata).set_value("\r");
        }
        // Empty pieces are skipped, but an empty text still gets its one empty section. "a\r\nb"
        // gives section "a", a CR text, then section "\nb".
        if (!pieces[i].isEmpty() || pieces.size() == 1) {
            const QByteArray bytes = pieces[i].toUtf8();
            skeleton.append_child(pugi::node_cdata).set_value(bytes.constData(), size_t(bytes.size()));
        }
    }
}

std::optional<QString> SkeletonText::Read(const pugi::xml_node& skeleton, LineCounter& lines,
                                          std::optional<Unfit>& unfit) {
    std::vector<pugi::xml_node> pieces;
    bool hasSection = false;
    // All pieces are collected first, because indentation before the first section can be told
    // from text only once a section is known to follow.
    for (pugi::xml_node child = skeleton.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_cdata || child.type() == pugi::node_pcdata) {
            pieces.push_back(child);
            hasSection = hasSection || child.type() == pugi::node_cdata;
        }
    }
    if (pieces.empty()) {
        return std::nullopt;
    }
    QString text;
    for (const pugi::xml_node& piece : pieces) {
        XmlTextReader reader(piece.value(), piece.offset_debug(), lines, unfit);
        if (piece.type() == pugi::node_cdata) {
            text += reader.Literal();
        } else if (!hasSection || !IsBlankText(piece)) {
            // The blank test sees the value as parsed. `LoadDocument` leaves references undecoded,
            // so "&#13;" is not blank here and its CR survives beside sections; a parser that
            // decoded it would lose the CR.
            text += reader.Decoded();
        }
    }
    return text;
}

QString SkeletonText::WithoutLastLineEnd(QString text) {
    // A CR before it is the chapter's own: XML reads a CR that a writer put there as part of the line feed.
    if (text.endsWith(u'\n')) {
        // Only one line feed goes: "a\n\n" becomes "a\n", keeping the chapter's own empty last
        // line.
        text.chop(1);
    }
    return text;
}

void SkeletonText::MarkVersion(pugi::xml_node& skeleton) {
    skeleton.append_attribute(VERSION) = PERCENTS_DOUBLED;
}

int SkeletonText::VersionOf(const pugi::xml_node& skeleton) {
    return skeleton.attribute(VERSION).as_int(1);
}

void SkeletonText::MarkChapter(pugi::xml_node& skeleton, int chapterId) {
    // An attribute already there is overwritten, so marking twice leaves one id.
    pugi::xml_attribute attribute = skeleton.attribute(CHAPTER);
    (attribute ? attribute : skeleton.append_attribute(CHAPTER)) = chapterId;
}

std::optional<int> SkeletonText::ChapterOf(const pugi::xml_node& skeleton) {
    // A missing, zero or negative id counts as none, and `CheckChapter` then has nothing to
    // refuse.
    const int id = skeleton.attribute(CHAPTER).as_int(0);
    return id > 0 ? std::optional(id) : std::nullopt;
}

bool SkeletonText::NamesVersion(const pugi::xml_node& skeleton) {
    return bool(skeleton.attribute(VERSION));
}

void SkeletonText::AppendDoubled(QString& skeleton, QStringView text) {
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype percent = text.indexOf(u'%', at);
        if (percent < 0) {
            skeleton += text.sliced(at);
            return;
        }
        // The slice includes the sign itself and the next line adds its twin: "50% off" becomes
        // "50%% off".
        skeleton += text.sliced(at, percent + 1 - at);
        skeleton += u'%';
        at = percent + 1;
    }
}

} // namespace Taleon::Editor
