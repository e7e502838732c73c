#include "editor/translation/service/XliffService.h"

#include "core/util/StringExtensions.h"
#include "editor/base/files/ExportFiles.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/BlockInstruction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Taleon::Editor {
namespace {

std::string Utf8(const QString& text) {
    return text.toStdString();
}

QString FromUtf8(const char* text) {
    return QString::fromUtf8(text);
}

pugi::xml_node AddDeclaredRoot(pugi::xml_document& document, const char* name) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(name);
    root.append_attribute("xmlns") = XliffService::NAMESPACE;
    return root;
}

[[noreturn]] void RefuseWrite(const QString& path, const QString& reason) {
    throw XliffRefusal("#xliffCannotWrite", {{"path", path}, {"reason", reason}},
                       Utf8("Cannot write " + path + ": " + reason));
}

void WriteDocument(const pugi::xml_document& document, const QString& path) {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    // Whole or not at all: a full disk shows at the commit, before the export is said to be written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        RefuseWrite(path, file.errorString());
    }
    const std::string bytes = out.str();
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit()) {
        RefuseWrite(path, file.errorString());
    }
}

QString FileName(const QString& path) {
    return path.section(u'/', -1);
}

QString MegabytesOf(qint64 bytes) {
    return QString::number(bytes / (1024 * 1024));
}

const char* EncodingName(pugi::xml_encoding encoding) {
    switch (encoding) {
    case pugi::encoding_utf16_le:
    case pugi::encoding_utf16_be:
    case pugi::encoding_utf16: return "UTF-16";
    case pugi::encoding_utf32_le:
    case pugi::encoding_utf32_be:
    case pugi::encoding_utf32: return "UTF-32";
    case pugi::encoding_latin1: return "Latin-1";
    default: return "another encoding";
    }
}

[[noreturn]] void RefuseEncoding(const QString& path, const QString& encoding) {
    throw XliffRefusal("#importNotUtf8", {{"file", FileName(path)}, {"encoding", encoding}},
                       Utf8(path + " is not UTF-8 text (" + encoding + ")"));
}

/// A document with the bytes it was read from, so that a place in it can be told by its line.
struct Loaded {
    pugi::xml_document Document;
    QByteArray Bytes;
    QString Path;
};

void LoadDocument(Loaded& loaded, const QString& path) {
    loaded.Path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw XliffRefusal("#importCannotRead", {{"path", path}, {"reason", file.errorString()}},
                           Utf8("Cannot read " + path + ": " + file.errorString()));
    }
    if (file.size() > XliffService::MAX_FILE_BYTES) {
        throw XliffRefusal("#importTooLarge",
                           {{"file", FileName(path)},
                            {"size", MegabytesOf(file.size())},
                            {"limit", MegabytesOf(XliffService::MAX_FILE_BYTES)}},
                           Utf8(path + " is larger than " + MegabytesOf(XliffService::MAX_FILE_BYTES) + " MB"));
    }
    loaded.Bytes = file.readAll();
    const QByteArray& bytes = loaded.Bytes;
    pugi::xml_document& document = loaded.Document;
    // Blanks between pieces of a source or target are part of the text. The document type is kept only to refuse it.
    // References are read by `Decode`, which keeps what follows a "&#0;" and names what no chapter can hold.
    const pugi::xml_parse_result result = document.load_buffer(bytes.constData(), size_t(bytes.size()),
                                                               (pugi::parse_default & ~pugi::parse_escapes) |
                                                                   pugi::parse_ws_pcdata | pugi::parse_doctype);
    // The encoding is told before any fault of the text: a file in another encoding reads as nonsense.
    if (result.encoding != pugi::encoding_utf8) {
        RefuseEncoding(path, QString::fromLatin1(EncodingName(result.encoding)));
    }
    if (const auto fault = StringExtenstions::FindUtf8Fault(bytes)) {
        const QString line = QString::number(fault->Line);
        throw XliffRefusal("#importBadUtf8", {{"file", FileName(path)}, {"line", line}, {"byte", fault->ByteText()}},
                           Utf8(path + " is not UTF-8 text: line " + line + " holds the byte " + fault->ByteText() +
                                ", which UTF-8 has no character for"));
    }
    if (!result) {
        const QString reason = FromUtf8(result.description());
        throw XliffRefusal("#importMalformed", {{"path", path}, {"reason", reason}},
                           Utf8("Malformed XML in " + path + ": " + reason));
    }
    // XLIFF needs no document type: its entities would be left in the text unread, or name files elsewhere.
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype) {
            throw XliffRefusal("#importDocumentType", {{"file", FileName(path)}},
                               Utf8("A document type declaration is not allowed in " + path));
        }
    }
}

/// A character that XML 1.0 can carry. A chapter holds no other: a NUL or a half of a surrogate pair would be cut or
/// turned into another character on the way to the game.
bool IsXmlCharacter(char32_t code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// The first character of a text that XML cannot carry: where its piece starts in the file, how many line ends of the
/// piece stand before it, and its code.
struct Unfit {
    qsizetype Start = 0;
    int LinesIn = 0;
    char32_t Code = 0;
};

/// The code that a reference names, written without its "&" and ";": a decimal or hexadecimal number after a number
/// sign, or one of the five entities of XML. Nothing for a text that is no reference.
std::optional<char32_t> Referenced(std::string_view name) {
    static constexpr std::pair<std::string_view, char32_t> ENTITIES[] = {
        {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"apos", U'\''}, {"quot", U'"'}};
    for (const auto& [entity, code] : ENTITIES) {
        if (name == entity) {
            return code;
        }
    }
    const bool hex = name.size() > 1 && name[0] == '#' && name[1] == 'x';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Eight digits name more than any code point; longer ones would overflow.
    if (!name.starts_with('#') || digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    quint64 code = 0;
    for (const char digit : digits) {
        const int number = QChar::fromLatin1(digit).isDigit()    ? digit - '0'
                           : hex && digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                           : hex && digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                                 : -1;
        if (number < 0) {
            return std::nullopt;
        }
        code = code * (hex ? 16 : 10) + quint64(number);
    }
    return char32_t(std::min<quint64>(code, 0xFFFFFFFF));
}

/// A piece of the file's text, read: `text` as written, from byte `start` of the file. The first character that XML
/// cannot carry goes to `unfit`, unless one came before.
class PieceReader {
public:
    PieceReader(std::string_view text, qsizetype start, std::optional<Unfit>& unfit)
        : _text(text), _start(start), _unfit(unfit) {}

    /// Every reference read, the rest as written; what looks like a reference and is none stays as it is.
    QString Decoded() {
        qsizetype written = 0;
        for (size_t at = _text.find('&'); at != std::string_view::npos; at = _text.find('&', at + 1)) {
            const size_t end = _text.find(';', at);
            const std::optional<char32_t> code =
                end == std::string_view::npos ? std::nullopt : Referenced(_text.substr(at + 1, end - at - 1));
            if (!code) {
                continue;
            }
            Literal(written, qsizetype(at));
            if (IsXmlCharacter(*code)) {
                _decoded += QString::fromUcs4(&*code, 1);
            } else {
                Refuse(qsizetype(at), *code);
            }
            written = qsizetype(end) + 1;
            at = end;
        }
        Literal(written, qsizetype(_text.size()));
        return _decoded;
    }

    /// All as written: a section that no reference is read in.
    QString Literal() {
        Literal(0, qsizetype(_text.size()));
        return _decoded;
    }

private:
    /// What is written from `from` to `to`, without the characters that no chapter can hold, like a reference to one.
    void Literal(qsizetype from, qsizetype to) {
        const QString piece = QString::fromUtf8(_text.data() + from, to - from);
        for (qsizetype i = 0; i < piece.size(); ++i) {
            const bool pair = piece[i].isHighSurrogate() && i + 1 < piece.size() && piece[i + 1].isLowSurrogate();
            const char32_t code = pair ? QChar::surrogateToUcs4(piece[i], piece[i + 1]) : piece[i].unicode();
            if (IsXmlCharacter(code)) {
                _decoded += piece.sliced(i, pair ? 2 : 1);
            } else {
                Refuse(from + piece.first(i).toUtf8().size(), code);
            }
            i += pair ? 1 : 0;
        }
    }

    void Refuse(qsizetype at, char32_t code) {
        if (!_unfit) {
            _unfit = Unfit{_start, int(std::count(_text.begin(), _text.begin() + at, '\n')), code};
        }
    }

    std::string_view _text;
    qsizetype _start;
    std::optional<Unfit>& _unfit;
    QString _decoded;
};

/// The line, from 1, of a character that `unfit` names.
int LineOf(const QByteArray& bytes, const Unfit& unfit) {
    const qsizetype end = std::clamp<qsizetype>(unfit.Start, 0, bytes.size());
    return 1 + int(std::count(bytes.constBegin(), bytes.constBegin() + end, '\n')) + unfit.LinesIn;
}

/// A warning's text with its placeholders (":name:") filled in one pass, so that a value from the file that looks like
/// a placeholder is shown as it stands.
QString Filled(const QString& text, std::initializer_list<std::pair<QStringView, QString>> values) {
    QString filled;
    for (qsizetype at = 0; at < text.size();) {
        const auto value = std::find_if(values.begin(), values.end(), [&](const auto& v) {
            const qsizetype end = at + v.first.size() + 1;
            return text[at] == u':' && end < text.size() && text[end] == u':' &&
                   QStringView(text).sliced(at + 1, v.first.size()) == v.first;
        });
        if (value == values.end()) {
            filled += text[at++];
            continue;
        }
        filled += value->second;
        at += value->first.size() + 2;
    }
    return filled;
}

/// The warning for a character that no chapter can hold, found by `PieceReader`.
QString Refused(const QString& text, const QString& unit, const Loaded& loaded, const Unfit& unfit) {
    return Filled(text, {{u"unit", unit},
                         {u"line", QString::number(LineOf(loaded.Bytes, unfit))},
                         {u"character", StringExtenstions::CharacterCode(unfit.Code)}});
}

/// All text inside the node, in document order. Walks without recursion: a file may nest elements a million deep.
QString AllText(const pugi::xml_node& node, std::optional<Unfit>& unfit) {
    QString text;
    for (pugi::xml_node child = node.first_child(); child;) {
        if (child.type() == pugi::node_pcdata) {
            text += PieceReader(child.value(), child.offset_debug(), unfit).Decoded();
        } else if (child.type() == pugi::node_cdata) {
            text += PieceReader(child.value(), child.offset_debug(), unfit).Literal();
        }
        if (child.type() == pugi::node_element && child.first_child()) {
            child = child.first_child();
            continue;
        }
        while (!child.next_sibling()) {
            child = child.parent();
            if (child == node) {
                return text;
            }
        }
        child = child.next_sibling();
    }
    return text;
}

/// An attribute's value as the file means it.
QString ValueOf(const pugi::xml_attribute& attribute) {
    std::optional<Unfit> ignored;
    return PieceReader(attribute.value(), 0, ignored).Decoded();
}

QString Qualified(const QString& prefix, const char* name) {
    return prefix.isEmpty() ? QString(name) : prefix + u':' + name;
}

/// The prefix under which the root element's own namespace is written ("" for a default namespace).
QString RootPrefix(const pugi::xml_document& document) {
    const QString name = FromUtf8(document.document_element().name());
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? QString() : name.left(colon);
}

pugi::xml_node FindFirst(const pugi::xml_node& root, const QString& name) {
    const std::string wanted = Utf8(name);
    return root.find_node([&](const pugi::xml_node& node) { return wanted == node.name(); });
}

struct Unit {
    QString Source;
    std::optional<QString> Target;
    bool Filled = false;
    /// The target holds a character that no chapter can: the original stays in its hole.
    bool Refused = false;
};

enum class HoleContext { TextLine, Quoted, Bare };

struct Placed {
    qsizetype Position;
    qsizetype Length;
    QString Id;
};

/// Where in its line an item's text stands: the last free occurrence, so that a command word that happens to match
/// the text is never taken for it.
std::optional<qsizetype> FindFree(const QString& line, const QString& source, const std::vector<Placed>& taken) {
    qsizetype from = line.size();
    while (from >= 0) {
        const qsizetype at = line.lastIndexOf(source, from);
        if (at < 0) {
            return std::nullopt;
        }
        const bool overlaps = std::any_of(taken.begin(), taken.end(), [&](const Placed& p) {
            return at < p.Position + p.Length && p.Position < at + source.size();
        });
        if (!overlaps) {
            return at;
        }
        from = at - 1;
    }
    return std::nullopt;
}

/// What the filling of a line's holes asks of the line, found once for the line however many holes it has.
struct LineShape {
    bool IsCommand = false;
    bool IsChoice = false;
    /// A text that starts at or before this position opens the line: only blanks, or a lone "@actor", stand before
    /// it.
    qsizetype OpensUpTo = 0;
};

bool IsBlank(QChar c) {
    return c.isSpace();
}

LineShape ShapeOf(const QString& line) {
    LineShape shape;
    qsizetype first = 0;
    while (first < line.size() && IsBlank(line[first])) {
        ++first;
    }
    shape.IsCommand = first < line.size() && line[first] == u'*';
    if (shape.IsCommand) {
        const QString trimmed = line.trimmed();
        shape.IsChoice = trimmed.startsWith(u"*choice") || trimmed.section(u' ', 0, 0).endsWith(u"ption");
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

HoleContext ContextOf(const LineShape& shape, const QString& line, qsizetype start, qsizetype end, QChar& quote) {
    if (!shape.IsCommand) {
        return HoleContext::TextLine;
    }
    if (start > 0 && end < line.size() && (line[start - 1] == u'"' || line[start - 1] == u'\'') &&
        line[end] == line[start - 1]) {
        quote = line[start - 1];
        return HoleContext::Quoted;
    }
    return HoleContext::Bare;
}

/// The text for one hole, so that the target stays a single piece of its line; the source stays when it cannot. May
/// switch the quotes just around the hole in `line`.
QString FillHole(const LineShape& shape, QString& line, qsizetype start, qsizetype end, const QString& id,
                 const Unit& unit, QStringList& warnings, const XliffImportTexts& texts) {
    const QString& target = *unit.Target;
    QChar quote;
    const HoleContext context = ContextOf(shape, line, start, end, quote);
    const auto refuse = [&](const QString& why) {
        warnings << Filled(why, {{u"unit", id}, {u"target", target}});
        return unit.Source;
    };
    if (target.contains(u'\n') || target.contains(u'\r')) {
        return refuse(texts.LineBreak);
    }
    if (context != HoleContext::TextLine && shape.IsChoice && target.contains(u'|')) {
        return refuse(texts.BarInChoice);
    }
    if (context == HoleContext::TextLine) {
        const bool opensLine = start <= shape.OpensUpTo;
        const QString trimmed = target.trimmed();
        if (opensLine && (trimmed.startsWith(u'*') || trimmed.startsWith(u'@') || trimmed.startsWith(u"//"))) {
            return refuse(texts.StartsCommand);
        }
        return target;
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
    const bool afterEquals = start > 0 && line[start - 1] == u'=';
    static const QRegularExpression word(R"(^[^\s"'|()]+$)");
    if (!afterEquals || word.match(target).hasMatch()) {
        return target;
    }
    if (hasDouble && hasSingle) {
        return refuse(texts.BothQuotes);
    }
    const QChar wrap = hasDouble ? u'\'' : u'"';
    return wrap + target + wrap;
}

/// The code of a language tag as the export writes it: "en" for "EN" or "en-GB".
QString PrimaryCode(const QString& tag) {
    // Cut short, as it is shown: a code is a few letters.
    return tag.section(u'-', 0, 0).section(u'_', 0, 0).trimmed().toLower().left(16);
}

void CheckLanguage(const pugi::xml_node& file, const char* attribute, const QString& expected, const char* key,
                   const char* what) {
    const QString written = PrimaryCode(ValueOf(file.attribute(attribute)));
    if (expected.isEmpty() || written.isEmpty() || written == PrimaryCode(expected)) {
        return;
    }
    throw XliffRefusal(
        key, {{"file", written}, {"chapter", PrimaryCode(expected)}},
        Utf8(QString("The file's ") + what + " language is " + written + ", the chapter's " + PrimaryCode(expected)));
}

} // namespace

XliffImportTexts XliffImportTexts::In(const IL10nService& l10n) {
    return {.RefusedCharacter = l10n.Message("#importCharacterRefused"),
            .SourceCharacter = l10n.Message("#importSourceCharacter"),
            .HoleLeft = l10n.Message("#importHoleLeft"),
            .NoHole = l10n.Message("#importNoHole"),
            .LineBreak = l10n.Message("#importLineBreak"),
            .BarInChoice = l10n.Message("#importBarInChoice"),
            .StartsCommand = l10n.Message("#importStartsCommand"),
            .BothQuotes = l10n.Message("#importBothQuotes")};
}

const QStringList& XliffService::Tags() {
    static const QStringList tags = {"<br>", "<b>", "</b>", "<i>", "</i>", "</color>"};
    return tags;
}

XliffData XliffService::CreateXliff(const StoryEngine& engine, const QString& script, BlockInstruction& block,
                                    const QString& sourceLanguage, const QString& targetLanguage,
                                    const QStringList& actors, QStringList* warnings) const {
    XliffData data;
    pugi::xml_node root = AddDeclaredRoot(data.Xliff, "xliff");
    root.append_attribute("version") = "1.2";
    pugi::xml_node file = root.append_child("file");
    file.append_attribute("source-language") = Utf8(sourceLanguage).c_str();
    file.append_attribute("target-language") = Utf8(targetLanguage).c_str();
    file.append_attribute("datatype") = "plaintext";
    // Every schema of the format asks for "original"; saving sets it to the skeleton's name.
    file.append_attribute("original") = SKELETON_DEFAULT_NAME;
    pugi::xml_node body = file.append_child("body");
    const std::vector<XliffNode> items = GetItems(engine, block);
    for (const XliffNode& item : items) {
        pugi::xml_node unit = body.append_child("trans-unit");
        unit.append_attribute("id") = Utf8(item.Id).c_str();
        pugi::xml_node source = unit.append_child("source");
        source.append_attribute("id") = Utf8(item.Id).c_str();
        int pieceId = 0;
        for (const auto& [text, isProtected] : SplitSource(item.Source, actors)) {
            if (isProtected) {
                pugi::xml_node g = source.append_child("g");
                g.append_attribute("id") = ++pieceId;
                g.text().set(Utf8(text).c_str());
            } else {
                source.append_child(pugi::node_pcdata).set_value(Utf8(text).c_str());
            }
        }
        if (!item.Note.isEmpty()) {
            unit.append_child("note").text().set(Utf8(item.Note).c_str());
        }
    }
    pugi::xml_node skeleton = AddDeclaredRoot(data.Skeleton, "skeleton");
    skeleton.append_child(pugi::node_cdata).set_value(Utf8(CreateSkeleton(script, items, warnings)).c_str());
    return data;
}

std::pair<QString, QString> XliffService::SavedPaths(const QString& fileName, const QString& folder) {
    // In a folder the name is made safe before its suffix, so that a long one keeps the suffix.
    const QString stem = folder.isEmpty() ? fileName : ExportFiles::SafeName(fileName);
    const auto place = [&folder](const QString& name) {
        return folder.isEmpty() ? name : QFileInfo(QDir(folder).filePath(name)).absoluteFilePath();
    };
    return {place(stem.isEmpty() ? QString(XLIFF_DEFAULT_NAME) : stem + ".xliff"),
            place(stem.isEmpty() ? QString(SKELETON_DEFAULT_NAME) : stem + "Skeleton.xml")};
}

void XliffService::SaveXliff(const QString& fileName, XliffData& data, const SavedCallback& callback,
                             const QString& folder) const {
    const auto [xliffFile, skeletonFile] = SavedPaths(fileName, folder);
    if (pugi::xml_node file = data.Xliff.document_element().child("file")) {
        const QString skeletonName = skeletonFile.section(u'/', -1);
        file.attribute("original").set_value(Utf8(skeletonName).c_str());
    }
    WriteDocument(data.Xliff, xliffFile);
    WriteDocument(data.Skeleton, skeletonFile);
    if (callback) {
        callback(xliffFile, skeletonFile);
    }
}

std::vector<XliffNode> XliffService::GetItems(const StoryEngine& engine, BlockInstruction& block) {
    std::vector<XliffNode> items;
    XliffContext context;
    block.Walk([&](const BaseInstruction& instruction) {
        if (const auto* translatable = instruction.As<IXliff>()) {
            std::vector<XliffNode> produced = translatable->GetXliff(engine, context);
            items.insert(items.end(), produced.begin(), produced.end());
        }
    });
    return items;
}

QString XliffService::CreateSkeleton(const QString& script, const std::vector<XliffNode>& items,
                                     QStringList* warnings) {
    QStringList lines = script.split(u'\n');
    std::map<int, std::vector<Placed>> placed;
    for (const XliffNode& item : items) {
        bool found = false;
        // A text under a bare actor line may be counted from the actor's line.
        for (int line = item.Line; line <= item.Line + 1 && !found && line >= 1 && line <= lines.size(); ++line) {
            if (line > item.Line && !lines[item.Line - 1].trimmed().startsWith(u'@')) {
                break;
            }
            std::vector<Placed>& taken = placed[line];
            if (const auto at = FindFree(lines[line - 1], item.Source, taken)) {
                taken.push_back({*at, item.Source.size(), item.Id});
                found = true;
            }
        }
        if (!found && warnings) {
            *warnings << item.Id + ": the text is not written in its line, left as it is: " + item.Source;
        }
    }
    for (auto& [line, holes] : placed) {
        std::sort(holes.begin(), holes.end(), [](const Placed& a, const Placed& b) { return a.Position > b.Position; });
        QString& text = lines[line - 1];
        for (const Placed& hole : holes) {
            text.replace(hole.Position, hole.Length, u'%' + hole.Id + u'%');
        }
    }
    QString skeleton;
    for (QString line : lines) {
        skeleton += line.remove(u'\r') + u'\n';
    }
    return skeleton;
}

QString XliffService::CreateStoryScript(const QString& xliffPath, const QString& skeletonPath, QStringList& warnings,
                                        const XliffLanguages& expected, const XliffImportTexts& texts) const {
    Loaded loadedXliff;
    LoadDocument(loadedXliff, xliffPath);
    const pugi::xml_document& xliff = loadedXliff.Document;
    const QString prefix = RootPrefix(xliff);
    const std::string fileName = Utf8(Qualified(prefix, "file"));
    for (pugi::xml_node file = xliff.document_element().child(fileName.c_str()); file;
         file = file.next_sibling(fileName.c_str())) {
        CheckLanguage(file, "target-language", expected.Target, "#importWrongTarget", "target");
        CheckLanguage(file, "source-language", expected.Source, "#importWrongSource", "source");
    }
    Loaded loadedSkeleton;
    LoadDocument(loadedSkeleton, skeletonPath);
    const pugi::xml_document& skeletonDocument = loadedSkeleton.Document;
    const pugi::xml_node skeleton = FindFirst(skeletonDocument, Qualified(RootPrefix(skeletonDocument), "skeleton"));
    const pugi::xml_node first = skeleton.first_child();
    if (!skeleton || !(first.type() == pugi::node_cdata || first.type() == pugi::node_pcdata)) {
        throw XliffRefusal("#importNoSkeletonText", {{"file", FileName(skeletonPath)}},
                           Utf8("No skeleton text in " + skeletonPath));
    }
    std::optional<Unfit> unfitInSkeleton;
    PieceReader reader(first.value(), first.offset_debug(), unfitInSkeleton);
    const QString working = first.type() == pugi::node_cdata ? reader.Literal() : reader.Decoded();
    if (unfitInSkeleton) {
        const QString line = QString::number(LineOf(loadedSkeleton.Bytes, *unfitInSkeleton));
        const QString code = StringExtenstions::CharacterCode(unfitInSkeleton->Code);
        throw XliffRefusal("#importSkeletonCharacter",
                           {{"file", FileName(skeletonPath)}, {"line", line}, {"character", code}},
                           Utf8(skeletonPath + ", line " + line + ": " + code + " cannot be held by a chapter"));
    }

    std::map<QString, Unit> units;
    const std::string unitName = Utf8(Qualified(prefix, "trans-unit"));
    const std::string sourceName = Utf8(Qualified(prefix, "source"));
    const std::string targetName = Utf8(Qualified(prefix, "target"));
    std::vector<pugi::xml_node> found;
    struct Collector : pugi::xml_tree_walker {
        std::string Name;
        std::vector<pugi::xml_node>* Out;
        bool for_each(pugi::xml_node& node) override {
            if (Name == node.name()) {
                Out->push_back(node);
            }
            return true;
        }
    } collector;
    collector.Name = unitName;
    collector.Out = &found;
    const_cast<pugi::xml_document&>(xliff).traverse(collector);
    for (const pugi::xml_node& unit : found) {
        const pugi::xml_node source = unit.child(sourceName.c_str());
        const pugi::xml_attribute id = source.attribute("id");
        if (!source || !id) {
            continue;
        }
        // The source is the original that a refused translation leaves in its hole. A character that no chapter can
        // hold is left out of it, and named.
        std::optional<Unfit> unfitInSource;
        Unit entry{.Source = AllText(source, unfitInSource), .Target = std::nullopt};
        const QString unitId = ValueOf(id);
        if (unfitInSource) {
            warnings << Refused(texts.SourceCharacter, unitId, loadedXliff, *unfitInSource);
        }
        const pugi::xml_node target = unit.child(targetName.c_str());
        std::optional<Unfit> unfit;
        if (!target) {
            warnings << entry.Source;
        } else if (QString value = AllText(target, unfit); unfit) {
            // Nothing of the translation is cut or replaced: the hole keeps the original, and the warning says why.
            warnings << Refused(texts.RefusedCharacter, unitId, loadedXliff, *unfit);
            entry.Refused = true;
            entry.Target = value;
        } else {
            if (value.isEmpty()) {
                warnings << entry.Source;
            }
            if (target.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; })) {
                value.replace("&lt;", "<").replace("&gt;", ">");
            }
            entry.Target = value;
        }
        units.emplace(unitId, entry);
    }

    // One pass over the skeleton: a translation is never read again, so it cannot open holes of its own.
    static const QRegularExpression hole(R"(%([A-Za-z0-9_]*_[0-9]+)%)");
    // Each hole of an export is filled once, so the script is never much longer than the two files; a skeleton that
    // repeats a hole again and again would make one without end.
    const qint64 limit = 2 * (QFileInfo(xliffPath).size() + QFileInfo(skeletonPath).size()) + 1024;
    QString script;
    qsizetype lineStart = 0;
    while (lineStart <= working.size()) {
        qsizetype lineEnd = working.indexOf(u'\n', lineStart);
        if (lineEnd < 0) {
            lineEnd = working.size();
        }
        QString line = working.sliced(lineStart, lineEnd - lineStart);
        const LineShape shape = ShapeOf(line);
        std::vector<std::pair<QRegularExpressionMatch, QString>> filled;
        QRegularExpressionMatchIterator it = hole.globalMatch(line);
        while (it.hasNext()) {
            filled.emplace_back(it.next(), QString());
        }
        // Right to left, so that a quote switched for a hole is what the hole before it sees.
        for (auto f = filled.rbegin(); f != filled.rend(); ++f) {
            const QRegularExpressionMatch& m = f->first;
            const QString id = m.captured(1);
            const auto unit = units.find(id);
            if (unit == units.end() || !unit->second.Target) {
                warnings << Filled(texts.HoleLeft, {{u"unit", id}});
                f->second = m.captured(0);
                continue;
            }
            unit->second.Filled = true;
            if (unit->second.Refused) {
                f->second = unit->second.Source;
                continue;
            }
            f->second = FillHole(shape, line, m.capturedStart(), m.capturedEnd(), id, unit->second, warnings, texts);
        }
        qsizetype written = 0;
        for (const auto& [m, value] : filled) {
            script += QStringView(line).sliced(written, m.capturedStart() - written);
            script += value;
            written = m.capturedEnd();
        }
        script += QStringView(line).sliced(written);
        if (lineEnd < working.size()) {
            script += u'\n';
        }
        if (script.size() > limit) {
            throw XliffRefusal("#importTooLong", {{"file", FileName(skeletonPath)}},
                               Utf8(skeletonPath + " repeats its holes into a script without end"));
        }
        lineStart = lineEnd + 1;
    }
    for (const auto& [id, unit] : units) {
        if (!unit.Filled && unit.Target) {
            warnings << Filled(texts.NoHole, {{u"unit", id}});
        }
    }
    return StringExtenstions::StripIncompatibleSymbols(script);
}

std::vector<std::pair<QString, bool>> XliffService::SplitSource(const QString& source, const QStringList& actors) {
    std::vector<std::pair<QString, bool>> pieces;
    QString rest = source;
    const auto text = [&](qsizetype length) {
        pieces.emplace_back(rest.left(length), false);
        rest.remove(0, length);
    };
    const auto guarded = [&](qsizetype length) {
        pieces.emplace_back(rest.left(length), true);
        rest.remove(0, length);
    };
    for (const QString& actor : actors) {
        const QString mention = u'#' + actor;
        while (!rest.isEmpty() && (rest.contains(mention) || HasTags(rest, Tags()))) {
            const qsizetype a = rest.indexOf(mention);
            if (a == 0) {
                guarded(mention.size());
                continue;
            }
            const QString tag = GetFirstTag(rest, Tags());
            const qsizetype b = tag.isEmpty() ? -1 : rest.indexOf(tag);
            if (b == 0) {
                guarded(tag.size());
                continue;
            }
            const qsizetype c = rest.indexOf("<color");
            if (c == 0) {
                const qsizetype close = rest.indexOf(u'>');
                if (close < 0) {
                    // An unclosed colour tag ends the split: the rest is plain text.
                    break;
                }
                guarded(close + 1);
                continue;
            }
            const int k = CalculateLength({int(b), int(a), int(c)});
            text(k == 0 ? rest.size() : k);
        }
    }
    if (!rest.isEmpty()) {
        text(rest.size());
    }
    return pieces;
}

QString XliffService::GetFirstTag(const QString& text, const QStringList& tags) {
    for (const QString& tag : tags) {
        if (text.contains(tag)) {
            return tag;
        }
    }
    return {};
}

int XliffService::CalculateLength(std::initializer_list<int> positions) {
    int smallest = -1;
    for (const int position : positions) {
        if (position >= 0 && (smallest < 0 || position < smallest)) {
            smallest = position;
        }
    }
    return smallest < 0 ? 0 : smallest;
}

bool XliffService::HasTags(const QString& text, const QStringList& tags) {
    return !GetFirstTag(text, tags).isEmpty();
}

} // namespace Taleon::Editor
