#include "editor/translation/service/SkeletonHoles.h"

#include "editor/script/model/ScriptLimits.h"
#include "editor/translation/service/XliffService.h"
#include "engine/characters/model/EmotionType.h"
#include "engine/grammar/StoryScanner.h"

#include <algorithm>
#include <set>
#include <vector>

namespace Taleon::Editor {
namespace {

enum class HoleContext { TextLine, RawText, Quoted, Bare };

/// What the filling of a line's holes asks of the line, found once for the line however many holes it has.
struct LineShape {
    bool IsCommand = false;
    /// A choice's or an option's text runs from its keyword up to this position, its first "|" or the line's end.
    qsizetype RawTextEnd = 0;
    /// A text that starts at or before this position opens the line: only blanks, or a lone "@actor", stand before
    /// it.
    qsizetype OpensUpTo = 0;
};

bool IsBlank(QChar c) {
    return c.isSpace();
}

bool OpensRawText(QStringView keyword) {
    // The lexer reads the rest of these lines up to a "|" as one text, in any letter case.
    static const QStringView KEYWORDS[] = {
        u"choice",     u"option",      u"itemOption", u"hairOption",        u"clothesOption",
        u"backOption", u"actorOption", u"heroOption", u"accessoriesOption", u"characterOption"};
    return std::any_of(std::begin(KEYWORDS), std::end(KEYWORDS),
                       [&](QStringView known) { return keyword.compare(known, Qt::CaseInsensitive) == 0; });
}

LineShape ShapeOf(const QString& line) {
    LineShape shape;
    qsizetype first = 0;
    while (first < line.size() && IsBlank(line[first])) {
        ++first;
    }
    shape.IsCommand = first < line.size() && line[first] == u'*';
    if (shape.IsCommand) {
        qsizetype word = first + 1;
        while (word < line.size() && (line[word] == u' ' || line[word] == u'\t')) {
            ++word;
        }
        qsizetype wordEnd = word;
        while (wordEnd < line.size() && (line[wordEnd].isLetterOrNumber() || line[wordEnd] == u'_')) {
            ++wordEnd;
        }
        if (OpensRawText(QStringView(line).sliced(word, wordEnd - word))) {
            const qsizetype bar = line.indexOf(u'|', wordEnd);
            shape.RawTextEnd = bar < 0 ? line.size() : bar;
        }
    }
    shape.OpensUpTo = first;
    if (first < line.size() && line[first] == u'@') {
        // "@actor" and blanks: up to the first letter after a space that follows the actor.
        qsizetype space = line.indexOf(u' ', first);
        if (space < 0) {
            shape.OpensUpTo = line.size();
        } else {
            qsizetype next = space;
            while (next < line.size() && IsBlank(line[next])) {
                ++next;
            }
            shape.OpensUpTo = next;
        }
    }
    return shape;
}

/// The text from its first character that shows: blanks and characters of no width (U+200B, U+FEFF and their like)
/// before a "*" leave a line that the reader is shown as script.
QStringView WithoutInvisibleStart(QStringView text) {
    qsizetype at = 0;
    while (at < text.size() && (text[at].isSpace() || text[at].category() == QChar::Other_Format)) {
        ++at;
    }
    return text.sliced(at);
}

/// Whether a text line that opens with `text` opens with a smiley, which the game reads as its speaker's emotion.
bool StartsWithSmiley(QStringView text) {
    return !EmotionTypeUtils::GetNameBySmile(text.left(EmotionTypeUtils::SMILE_LENGTH)).isEmpty();
}

HoleContext ContextOf(const LineShape& shape, const QString& line, qsizetype start, qsizetype end, QChar& quote) {
    if (!shape.IsCommand) {
        return HoleContext::TextLine;
    }
    if (start < shape.RawTextEnd) {
        return HoleContext::RawText;
    }
    if (start > 0 && end < line.size() && (line[start - 1] == u'"' || line[start - 1] == u'\'') &&
        line[end] == line[start - 1]) {
        quote = line[start - 1];
        return HoleContext::Quoted;
    }
    return HoleContext::Bare;
}

/// The kind of the one token that `text` makes among a command's values, as the game's lexer reads it; none where it
/// makes more or fewer, or leaves blanks around it.
std::optional<TokenType> OneValueToken(const QString& text) {
    static const QString COMMAND = QStringLiteral("*x ");
    const QString line = COMMAND + text;
    StoryScanner scanner(std::u16string_view(reinterpret_cast<const char16_t*>(line.utf16()), size_t(line.size())));
    scanner.Next();
    scanner.Next();
    const StoryScanner::Piece value = scanner.Next();
    if (value.Is != StoryScanner::Found::TOKEN || value.Start != size_t(COMMAND.size()) ||
        value.Length != size_t(text.size()) || scanner.Next().Is != StoryScanner::Found::END) {
        return std::nullopt;
    }
    return value.Type;
}

/// A value written without quotes stays bare where the game reads the translation as one text just as it read the
/// chapter's: a word, or one token of the original's own kind (a number for a number).
bool StaysBare(const QString& target, const std::optional<TokenType>& original) {
    const std::optional<TokenType> read = OneValueToken(target);
    return read && (*read == TokenType::Ident || *read == TokenType::Word || read == original);
}

/// What a hole keeps where its translation is not taken: the chapter's text, else the hole as written.
QString KeptIn(QStringView written, const ImportedUnit& unit) {
    return unit.Original ? *unit.Original : written.toString();
}

/// The text for one hole, so that the target stays a single value in its place; the chapter's text stays when it
/// cannot. May switch the quotes just around the hole in `line`.
QString FillHole(const LineShape& shape, QString& line, qsizetype start, qsizetype end, const QString& id,
                 const ImportedUnit& unit, QStringList& warnings, const XliffImportTexts& texts) {
    const QString& target = *unit.Target;
    QChar quote;
    const HoleContext context = ContextOf(shape, line, start, end, quote);
    const auto refuse = [&](const QString& why) {
        warnings << XliffImportTexts::Fill(why, {{u"unit", id}, {u"target", target}});
        return KeptIn(QStringView(line).sliced(start, end - start), unit);
    };
    if (target.contains(u'\n') || target.contains(u'\r')) {
        return refuse(texts.LineBreak);
    }
    switch (context) {
    case HoleContext::TextLine: {
        if (start > shape.OpensUpTo) {
            return target;
        }
        const QStringView shown = WithoutInvisibleStart(target);
        if (shown.startsWith(u'*') || shown.startsWith(u'@') || shown.startsWith(u"//")) {
            return refuse(texts.StartsCommand);
        }
        if (StartsWithSmiley(target) || StartsWithSmiley(shown)) {
            return refuse(texts.StartsEmotion);
        }
        return target;
    }
    case HoleContext::RawText: return target.contains(u'|') ? refuse(texts.BarInChoice) : target;
    case HoleContext::Quoted:
    case HoleContext::Bare: break;
    }
    const bool hasDouble = target.contains(u'"');
    const bool hasSingle = target.contains(u'\'');
    if (context == HoleContext::Quoted) {
        if (!target.contains(quote)) {
            return target;
        }
        if (hasDouble && hasSingle) {
            return refuse(texts.BothQuotes);
        }
        const QChar other = quote == u'"' ? u'\'' : u'"';
        line[start - 1] = other;
        line[end] = other;
        return target;
    }
    // A value written by position or by name: the story language has no escapes, so a text that is not one word
    // goes in the quotes that it does not hold.
    const std::optional<TokenType> original = OneValueToken(unit.Kept());
    if (!original || StaysBare(target, original)) {
        // Where the chapter's text is no value of its own, the hole is part of one: the check of the whole chapter
        // tells whether the translation keeps it.
        return target;
    }
    if (hasDouble && hasSingle) {
        return refuse(texts.BothQuotes);
    }
    const QChar wrap = hasDouble ? u'\'' : u'"';
    return wrap + target + wrap;
}

bool IsIdCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
}

/// Whether `id` ends in "_" and a number, as the id of every unit does ("anna_12", "_3").
bool EndsInNumber(QStringView id) {
    qsizetype digits = id.size();
    while (digits > 0 && id[digits - 1] >= u'0' && id[digits - 1] <= u'9') {
        --digits;
    }
    return digits < id.size() && digits > 0 && id[digits - 1] == u'_';
}

/// A hole of a line, as the chapter's text holds it between its holes.
struct HolePlace {
    qsizetype Start = 0;
    qsizetype Length = 0;
    QString Id;

    qsizetype End() const { return Start + Length; }
    QString Written() const { return u'%' + Id + u'%'; }
};

/// The skeleton's line as the chapter holds it, its holes still written, with their places.
struct CutLine {
    QString Line;
    std::vector<HolePlace> Holes;
};

/// A hole is "%", an id that ends in "_" and a number, and "%"; the first such from the left is taken, and the search
/// goes on after it. Where the skeleton doubles the chapter's own percent signs, "%%" is one of them and never part of
/// a hole: a text of the author's that looks like a hole is given back as written.
CutLine Cut(const QString& written, bool percentsDoubled) {
    CutLine cut;
    cut.Line.reserve(written.size());
    for (qsizetype at = 0; at < written.size();) {
        if (written[at] != u'%') {
            const qsizetype next = written.indexOf(u'%', at);
            const qsizetype end = next < 0 ? written.size() : next;
            cut.Line += QStringView(written).sliced(at, end - at);
            at = end;
            continue;
        }
        if (percentsDoubled && at + 1 < written.size() && written[at + 1] == u'%') {
            cut.Line += u'%';
            at += 2;
            continue;
        }
        qsizetype end = at + 1;
        while (end < written.size() && IsIdCharacter(written[end])) {
            ++end;
        }
        const QStringView id = QStringView(written).sliced(at + 1, end - at - 1);
        if (end < written.size() && written[end] == u'%' && EndsInNumber(id)) {
            cut.Holes.push_back({.Start = cut.Line.size(), .Length = end + 1 - at, .Id = id.toString()});
            cut.Line += QStringView(written).sliced(at, end + 1 - at);
            at = end + 1;
            continue;
        }
        cut.Line += u'%';
        ++at;
    }
    return cut;
}

struct Hole {
    HolePlace Place;
    QString Value;
    /// The unit whose translation fills it; null where the hole stays.
    const ImportedUnit* Translated = nullptr;
    /// The length of a translation that no line can hold, which the hole is not filled with.
    qsizetype TooLong = 0;
};

/// One pass of filling: the line, with the quotes that its holes switched, and its holes. The units of `kept` keep
/// the chapter's text.
std::vector<Hole> FillOnce(QString& line, int number, const std::vector<HolePlace>& places,
                           std::map<QString, ImportedUnit>& units, const std::set<QString>& kept, QStringList& warnings,
                           const XliffImportTexts& texts) {
    const LineShape shape = ShapeOf(line);
    std::vector<Hole> holes;
    holes.reserve(places.size());
    for (const HolePlace& place : places) {
        holes.push_back({.Place = place, .Value = {}, .Translated = nullptr});
    }
    // Right to left, so that a quote switched for a hole is what the hole before it sees.
    for (auto h = holes.rbegin(); h != holes.rend(); ++h) {
        const QString& id = h->Place.Id;
        const auto unit = units.find(id);
        if (unit == units.end() || !unit->second.Original) {
            // Neither the file nor the skeleton knows the hole's text: it is left as written.
            warnings << XliffImportTexts::Fill(texts.HoleLeft, {{u"unit", id}});
            h->Value = h->Place.Written();
            continue;
        }
        unit->second.Filled = true;
        if (!unit->second.Target) {
            warnings << (unit->second.Original
                             ? XliffImportTexts::Fill(texts.NoTranslation,
                                                      {{u"unit", id}, {u"original", *unit->second.Original}})
                             : XliffImportTexts::Fill(texts.HoleLeft, {{u"unit", id}}));
            h->Value = KeptIn(h->Place.Written(), unit->second);
            continue;
        }
        if (unit->second.Changed) {
            // The file translated a text that the chapter no longer holds: the author's words stay.
            warnings << XliffImportTexts::Fill(texts.SourceChanged,
                                               {{u"unit", id}, {u"line", QString::number(number)}});
            h->Value = KeptIn(h->Place.Written(), unit->second);
            continue;
        }
        if (unit->second.Refused) {
            warnings << unit->second.Refusal;
        }
        h->TooLong = unit->second.TooLong.value_or(0);
        if (unit->second.Refused || unit->second.TooLong || kept.contains(id)) {
            h->Value = KeptIn(h->Place.Written(), unit->second);
            continue;
        }
        h->Value = FillHole(shape, line, h->Place.Start, h->Place.End(), id, unit->second, warnings, texts);
        h->Translated = h->Value == KeptIn(h->Place.Written(), unit->second) ? nullptr : &unit->second;
    }
    return holes;
}

qsizetype LengthOf(const QString& line, const std::vector<Hole>& holes) {
    qsizetype length = line.size();
    for (const Hole& hole : holes) {
        length += hole.Value.size() - hole.Place.Length;
    }
    return length;
}

QString Joined(const QString& line, const std::vector<Hole>& holes) {
    QString joined;
    qsizetype written = 0;
    for (const Hole& hole : holes) {
        joined += QStringView(line).sliced(written, hole.Place.Start - written);
        joined += hole.Value;
        written = hole.Place.End();
    }
    joined += QStringView(line).sliced(written);
    return joined;
}

} // namespace

FilledLine SkeletonHoles::FillLine(const QString& written, int number, std::map<QString, ImportedUnit>& units,
                                   const std::set<QString>& keep, const XliffImportTexts& texts, bool percentsDoubled) {
    constexpr qsizetype LIMIT = ScriptLimits::MAX_LINE_LENGTH;
    const CutLine cut = Cut(written, percentsDoubled);
    // The units kept in the chapter's text, for the line's length among them, and what is said of those.
    std::set<QString> kept = keep;
    QStringList tooLong;
    for (;;) {
        QString shaped = cut.Line;
        QStringList found;
        const std::vector<Hole> holes = FillOnce(shaped, number, cut.Holes, units, kept, found, texts);
        const qsizetype length = LengthOf(shaped, holes);
        // By unit, what its translations add to the line: a unit kept keeps the chapter's text in all its holes.
        std::map<QString, qsizetype> growth;
        if (length > LIMIT) {
            for (const Hole& hole : holes) {
                if (hole.Translated) {
                    growth[hole.Place.Id] += hole.Value.size() - hole.Translated->Kept().size();
                }
            }
        }
        std::vector<std::pair<QString, qsizetype>> largest(growth.begin(), growth.end());
        std::stable_sort(largest.begin(), largest.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        // Those that grow the line most go first, until what is left fits; a pass that keeps no more originals is
        // the last.
        qsizetype left = length;
        const size_t keptBefore = kept.size();
        for (const auto& [id, grows] : largest) {
            if (left <= LIMIT || grows <= 0) {
                break;
            }
            kept.insert(id);
            left -= grows;
            tooLong << XliffImportTexts::Fill(texts.LineTooLong, {{u"unit", id},
                                                                  {u"line", QString::number(number)},
                                                                  {u"length", QString::number(length)},
                                                                  {u"limit", QString::number(LIMIT)}});
        }
        if (kept.size() == keptBefore) {
            for (const Hole& hole : holes) {
                if (hole.TooLong > 0) {
                    tooLong << XliffImportTexts::Fill(
                        texts.LineTooLong, {{u"unit", hole.Place.Id},
                                            {u"line", QString::number(number)},
                                            {u"length", QString::number(length - hole.Value.size() + hole.TooLong)},
                                            {u"limit", QString::number(LIMIT)}});
                }
            }
            FilledLine filled{.Text = Joined(shaped, holes), .Warnings = found << tooLong, .Translated = {}};
            for (const Hole& hole : holes) {
                if (hole.Translated) {
                    filled.Translated.push_back(hole.Place.Id);
                }
            }
            return filled;
        }
    }
}

QString SkeletonHoles::OriginalLine(const QString& written, const std::map<QString, ImportedUnit>& units,
                                    bool percentsDoubled) {
    const CutLine cut = Cut(written, percentsDoubled);
    std::vector<Hole> holes;
    holes.reserve(cut.Holes.size());
    for (const HolePlace& place : cut.Holes) {
        const auto unit = units.find(place.Id);
        holes.push_back({.Place = place,
                         .Value = unit == units.end() ? place.Written() : KeptIn(place.Written(), unit->second),
                         .Translated = {}});
    }
    return Joined(cut.Line, holes);
}

std::vector<QString> SkeletonHoles::HolesOf(const QString& line, bool percentsDoubled) {
    std::vector<QString> ids;
    for (const HolePlace& place : Cut(line, percentsDoubled).Holes) {
        ids.push_back(place.Id);
    }
    return ids;
}

} // namespace Taleon::Editor
