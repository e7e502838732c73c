#include "editor/translation/service/XliffService.h"

#include "core/util/StringExtensions.h"
#include "editor/base/files/ExportFiles.h"
#include "editor/script/model/ScriptLimits.h"
#include "editor/translation/service/ChapterShape.h"
#include "editor/translation/service/SkeletonHoles.h"
#include "editor/translation/service/SkeletonText.h"
#include "editor/translation/service/XmlTextReader.h"
#include "engine/StoryEngine.h"
#include "engine/grammar/ParseTree.h"
#include "engine/grammar/StoryLexer.h"
#include "engine/grammar/StoryScript.h"
#include "engine/instruction/BlockInstruction.h"
#include "engine/method/CallRegistration.h"
#include "engine/method/CallRegistrations.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "platform/storage/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <future>
#include <map>
#include <numeric>
#include <set>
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

/// XML reads a CR, and a CR LF, as a line feed: only a reference carries one. The writer leaves a CR in a text as it
/// stands; the documents hold no CR elsewhere (the skeleton keeps its CDATA sections free of them), so each one that
/// is written stands in a text.
std::string WithCarriageReturnsReferenced(std::string written) {
    if (written.find('\r') == std::string::npos) {
        return written;
    }
    std::string bytes;
    bytes.reserve(written.size());
    for (const char c : written) {
        if (c == '\r') {
            bytes += "&#13;";
        } else {
            bytes += c;
        }
    }
    return bytes;
}

void WriteDocument(const pugi::xml_document& document, const QString& path) {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    // Whole or not at all: a full disk shows here, before the export is said to be written.
    const std::string bytes = WithCarriageReturnsReferenced(out.str());
    try {
        Files::WriteAll(path, QByteArray::fromStdString(bytes));
    } catch (const IOException& failure) {
        RefuseWrite(path, failure.Message());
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
    LineCounter Lines{Bytes};
};

/// Where an attribute's value stands in the file: the parser reads it in place, beside its element's name.
qsizetype OffsetOf(const pugi::xml_node& element, const pugi::xml_attribute& attribute, qsizetype size) {
    const ptrdiff_t name = element.offset_debug();
    if (name < 0) {
        return 0;
    }
    const ptrdiff_t value = attribute.value() - (element.name() - name);
    return value >= 0 && value <= size ? qsizetype(value) : qsizetype(name);
}

/// Every text and attribute of the document begins its references as XML does, or it is not well-formed: the parser
/// leaves them written. Walks without recursion: a file may nest elements a million deep.
void CheckReferences(Loaded& loaded) {
    std::optional<Unfit> ignored;
    const pugi::xml_node root = loaded.Document;
    for (pugi::xml_node node = root.first_child(); node;) {
        if (node.type() == pugi::node_pcdata) {
            XmlTextReader(node.value(), node.offset_debug(), loaded.Lines, ignored).Check();
        }
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            XmlTextReader(attribute.value(), OffsetOf(node, attribute, loaded.Bytes.size()), loaded.Lines, ignored)
                .Check();
        }
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            if (node == root) {
                return;
            }
        }
        node = node.next_sibling();
    }
}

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
    // References are read by `XmlTextReader`, which keeps what follows a "&#0;" and names what no chapter can hold.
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
    try {
        CheckReferences(loaded);
    } catch (const XmlReferenceFault& fault) {
        throw XliffRefusal(
            "#importBadReference",
            {{"file", FileName(path)}, {"line", QString::number(fault.Line)}, {"reference", fault.Written}},
            Utf8(path + " is not well-formed XML: ") + fault.what());
    }
}

/// The warning for a character that no chapter can hold.
QString Refused(const QString& text, const QString& unit, const Unfit& unfit) {
    return XliffImportTexts::Fill(text, {{u"unit", unit},
                                         {u"line", QString::number(unfit.Line)},
                                         {u"character", StringExtenstions::CharacterCode(unfit.Code)}});
}

/// All text inside the node, in document order. With `unescapeInElements`, a "&lt;" or "&gt;" that a tool wrote in
/// an inline element (a "g" that protects a tag) is the tag itself; the text around them is read as it stands. Walks
/// without recursion: a file may nest elements a million deep.
QString AllText(const pugi::xml_node& node, LineCounter& lines, std::optional<Unfit>& unfit,
                bool unescapeInElements = false) {
    const pugi::xml_node first = node.first_child();
    if (first && !first.next_sibling() && first.type() == pugi::node_pcdata) {
        // The usual text of one piece.
        return XmlTextReader(first.value(), first.offset_debug(), lines, unfit).Decoded();
    }
    QString text;
    for (pugi::xml_node child = node.first_child(); child;) {
        if (child.type() == pugi::node_pcdata) {
            QString piece = XmlTextReader(child.value(), child.offset_debug(), lines, unfit).Decoded();
            if (unescapeInElements && child.parent() != node) {
                piece.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                    .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
            }
            text += piece;
        } else if (child.type() == pugi::node_cdata) {
            text += XmlTextReader(child.value(), child.offset_debug(), lines, unfit).Literal();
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
QString ValueOf(const pugi::xml_node& element, const char* name, Loaded& loaded, std::optional<Unfit>& unfit) {
    const pugi::xml_attribute attribute = element.attribute(name);
    return XmlTextReader(attribute.value(), OffsetOf(element, attribute, loaded.Bytes.size()), loaded.Lines, unfit)
        .Decoded();
}

QString ValueOf(const pugi::xml_node& element, const char* name, Loaded& loaded) {
    std::optional<Unfit> ignored;
    return ValueOf(element, name, loaded, ignored);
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

struct Placed {
    qsizetype Position;
    qsizetype Length;
    QString Id;
};

/// Where the command word of a command line ends ("*option" in "  *option Left | show=..."): none of the line's texts
/// stands before it. 0 for a line that is no command.
qsizetype CommandWordEnd(const QString& line) {
    qsizetype at = 0;
    while (at < line.size() && line[at].isSpace()) {
        ++at;
    }
    if (at == line.size() || line[at] != u'*') {
        return 0;
    }
    ++at;
    while (at < line.size() && (line[at] == u' ' || line[at] == u'\t')) {
        ++at;
    }
    while (at < line.size() && (line[at].isLetterOrNumber() || line[at] == u'_')) {
        ++at;
    }
    return at;
}

/// Where the text of a text line begins: after its actor ("@anna"), whose name is no text of the line.
qsizetype TextStart(const QString& line) {
    qsizetype at = 0;
    while (at < line.size() && line[at].isSpace()) {
        ++at;
    }
    if (at < line.size() && line[at] == u'@') {
        ++at;
        while (at < line.size() && line[at].isLetter()) {
            ++at;
        }
    }
    return at;
}

bool IsNameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

/// Where the value of the parameter `name` begins when the line writes it by name ("title=", "title = \""), from
/// `from` on; nothing when it does not.
std::optional<qsizetype> NamedValue(const QString& line, const QString& name, qsizetype from) {
    for (qsizetype at = line.indexOf(name, from); at >= 0; at = line.indexOf(name, at + 1)) {
        if (at > 0 && IsNameCharacter(line[at - 1])) {
            continue;
        }
        qsizetype value = at + name.size();
        while (value < line.size() && line[value].isSpace()) {
            ++value;
        }
        if (value == line.size() || line[value] != u'=' || (value + 1 < line.size() && line[value + 1] == u'=')) {
            continue;
        }
        ++value;
        while (value < line.size() && line[value].isSpace()) {
            ++value;
        }
        if (value < line.size() && (line[value] == u'"' || line[value] == u'\'')) {
            ++value;
        }
        return value;
    }
    return std::nullopt;
}

/// The first call of a parse tree's element.
const ParseNode* FindCall(const ParseNode* node) {
    for (; node; node = node->NextSibling) {
        if (node->Rule() == GrammarRule::call) {
            return node;
        }
        if (const ParseNode* inner = FindCall(node->FirstChild)) {
            return inner;
        }
    }
    return nullptr;
}

/// Where the value of a command's parameter stands in its line when the line writes it by its position, as the game's
/// parser reads it: the parameters are counted in the order written, named ones too, and the command's table gives the
/// position of each name. Two values of the same text are told apart this way, which a search for the text cannot.
std::optional<std::pair<qsizetype, qsizetype>> PositionalValue(const QString& line, const QString& parameter) {
    StoryLexer lexer(line);
    const std::vector<Token> tokens = lexer.AllTokens();
    StoryScript script(tokens);
    const ParseNode* call = FindCall(script.NextElement());
    const Token* method = call ? call->FindToken(TokenType::Ident) : nullptr;
    const CallRegistration* registration = method ? CallRegistrations::Get(method->Text.toString()) : nullptr;
    if (!registration) {
        return std::nullopt;
    }
    const auto param = std::find_if(registration->Params().begin(), registration->Params().end(),
                                    [&](const CallParam& p) { return p.Name == parameter; });
    if (param == registration->Params().end()) {
        return std::nullopt;
    }
    const int wanted = int(param - registration->Params().begin());
    std::optional<std::pair<qsizetype, qsizetype>> found;
    int position = 0;
    call->ForEachChild(GrammarRule::callParam, [&](const ParseNode& written) {
        const ParseNode* value = written.Child(GrammarRule::callValue);
        if (position++ == wanted && !written.FindToken(TokenType::Ident) && value && value->Stop()) {
            found = std::pair(qsizetype(value->Start->StartIndex), qsizetype(value->Stop()->StopIndex() + 1));
        }
    });
    return found;
}

/// The parameter of a command that holds an item's text; empty for a text that no parameter holds.
QString ParameterOf(const XliffNode& item) {
    if (item.Parameter && !item.Parameter->isEmpty()) {
        return *item.Parameter;
    }
    if (item.Id.contains(u"_option_title_")) {
        return "title";
    }
    return item.Id.contains(u"_option_description_") ? QString("description") : QString();
}

/// Where in its line an item's text may stand: its own place, as the line's reader takes it, never inside the command
/// word or in another parameter's value.
struct Spot {
    qsizetype From = 0;
    qsizetype To = 0;
    /// The first free place from `From` (a title, which opens its part of the line), else the last.
    bool First = false;
    /// The place is the text's alone (a title, a parameter written by its name): such items are placed before those
    /// that take what is left.
    bool Known = false;
};

Spot SpotOf(const QString& line, const XliffNode& item) {
    const qsizetype word = CommandWordEnd(line);
    if (word == 0) {
        return {.From = TextStart(line), .To = line.size(), .First = false, .Known = false};
    }
    // A choice's or an option's title is all that stands between the command word and its parameters.
    const qsizetype bar = line.indexOf(u'|', word);
    const qsizetype titleEnd = bar < 0 ? line.size() : bar;
    if (item.Id.startsWith(u"choice_title_") || item.Id.startsWith(u"option_text_")) {
        return {.From = word, .To = titleEnd, .First = true, .Known = true};
    }
    const qsizetype parameters = item.Id.contains(u"_option_") ? titleEnd : word;
    if (const QString name = ParameterOf(item); !name.isEmpty()) {
        if (const std::optional<qsizetype> value = NamedValue(line, name, parameters)) {
            // An expression there is no text that a hole can take.
            const bool holds = QStringView(line).sliced(*value).startsWith(item.Source);
            return {.From = *value, .To = holds ? *value + item.Source.size() : *value, .First = true, .Known = true};
        }
        if (item.Parameter && !item.Parameter->isEmpty()) {
            if (const auto value = PositionalValue(line, name)) {
                return {.From = value->first, .To = value->second, .First = true, .Known = true};
            }
        }
    }
    return {.From = parameters, .To = line.size(), .First = false, .Known = false};
}

/// A free place of the text within the spot: one that no other item's hole overlaps.
std::optional<qsizetype> FindFree(const QString& line, const QString& source, const Spot& spot,
                                  const std::vector<Placed>& taken) {
    const auto isFree = [&](qsizetype at) {
        return std::none_of(taken.begin(), taken.end(), [&](const Placed& p) {
            return at < p.Position + p.Length && p.Position < at + source.size();
        });
    };
    if (source.isEmpty() || spot.To - spot.From < source.size()) {
        return std::nullopt;
    }
    const QStringView within = QStringView(line).sliced(spot.From, spot.To - spot.From);
    if (spot.First) {
        for (qsizetype at = within.indexOf(source); at >= 0; at = within.indexOf(source, at + 1)) {
            if (isFree(spot.From + at)) {
                return spot.From + at;
            }
        }
        return std::nullopt;
    }
    for (qsizetype at = within.lastIndexOf(source); at >= 0; at = at == 0 ? -1 : within.lastIndexOf(source, at - 1)) {
        if (isFree(spot.From + at)) {
            return spot.From + at;
        }
    }
    return std::nullopt;
}

/// The code of a language tag as the export writes it: "en" for "EN" or "en-GB".
QString PrimaryCode(const QString& tag) {
    // Cut short, as it is shown: a code is a few letters.
    return tag.section(u'-', 0, 0).section(u'_', 0, 0).trimmed().toLower().left(16);
}

void CheckLanguage(const pugi::xml_node& file, Loaded& loaded, const char* attribute, const QString& expected,
                   const char* key, const char* what) {
    const QString written = PrimaryCode(ValueOf(file, attribute, loaded));
    if (expected.isEmpty() || written.isEmpty() || written == PrimaryCode(expected)) {
        return;
    }
    throw XliffRefusal(
        key, {{"file", written}, {"chapter", PrimaryCode(expected)}},
        Utf8(QString("The file's ") + what + " language is " + written + ", the chapter's " + PrimaryCode(expected)));
}

void CheckLanguages(Loaded& loaded, const QString& prefix, const XliffExpected& expected) {
    const std::string fileName = Utf8(Qualified(prefix, "file"));
    for (pugi::xml_node file = loaded.Document.document_element().child(fileName.c_str()); file;
         file = file.next_sibling(fileName.c_str())) {
        CheckLanguage(file, loaded, "target-language", expected.Target, "#importWrongTarget", "target");
        CheckLanguage(file, loaded, "source-language", expected.Source, "#importWrongSource", "source");
    }
}

std::vector<pugi::xml_node> ElementsNamed(const pugi::xml_document& document, const std::string& name) {
    std::vector<pugi::xml_node> found;
    struct Collector : pugi::xml_tree_walker {
        const std::string* Name = nullptr;
        std::vector<pugi::xml_node>* Out = nullptr;
        bool for_each(pugi::xml_node& node) override {
            if (*Name == node.name()) {
                Out->push_back(node);
            }
            return true;
        }
    } collector;
    collector.Name = &name;
    collector.Out = &found;
    const_cast<pugi::xml_document&>(document).traverse(collector);
    return found;
}

/// A target that shows nothing: blanks, and characters of no width (U+200B, U+FEFF and their like), alone. It
/// translates nothing, since every unit's original shows more.
bool ShowsNothing(QStringView text) {
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; });
}

/// What is said of a translation that another unit of its id comes before: the translation left out, a character that
/// no chapter can hold by its line in the file, and one that no line can hold by its start.
QString NotTakenWarning(const QString& unitId, const ImportedUnit& entry, const std::optional<Unfit>& unfit,
                        const QString& target, const XliffImportTexts& texts) {
    constexpr qsizetype SHOWN_START = 100;
    if (entry.Refused) {
        return Refused(texts.RefusedCharacter, unitId, *unfit);
    }
    const QString shown = entry.TooLong ? target.left(SHOWN_START) + u'…' : target;
    return XliffImportTexts::Fill(texts.SecondUnit, {{u"unit", unitId}, {u"target", shown}});
}

/// The file's units by their ids, each with its original and what its translation holds. Of units that share an id,
/// the first that holds a translation is taken, and any other translation is named. What a chapter cannot hold is
/// said in `warnings`.
std::map<QString, ImportedUnit> ReadUnits(Loaded& loaded, const QString& prefix, QStringList& warnings,
                                          const XliffImportTexts& texts) {
    std::map<QString, ImportedUnit> units;
    const std::string sourceName = Utf8(Qualified(prefix, "source"));
    const std::string targetName = Utf8(Qualified(prefix, "target"));
    for (const pugi::xml_node& unit : ElementsNamed(loaded.Document, Utf8(Qualified(prefix, "trans-unit")))) {
        const pugi::xml_node source = unit.child(sourceName.c_str());
        if (!source || !source.attribute("id")) {
            continue;
        }
        std::optional<Unfit> unfitInId;
        const QString unitId = ValueOf(source, "id", loaded, unfitInId);
        if (unfitInId) {
            // No text of the chapter has such an id: the unit is named as the file writes its id.
            warnings << Refused(texts.IdCharacter, FromUtf8(source.attribute("id").value()), *unfitInId);
            continue;
        }
        // The source is only compared with the chapter's text, so what it holds is never refused.
        std::optional<Unfit> unfitInSource;
        ImportedUnit entry{.Source = AllText(source, loaded.Lines, unfitInSource), .InFile = true};
        const pugi::xml_node target = unit.child(targetName.c_str());
        std::optional<Unfit> unfit;
        std::optional<QString> value =
            target ? std::optional(AllText(target, loaded.Lines, unfit, true)) : std::nullopt;
        if (value && unfit) {
            // Nothing of the translation is cut or replaced: the hole keeps the original, and the warning says why.
            entry.Refused = true;
            entry.Target = std::move(value);
        } else if (value && value->size() > ScriptLimits::MAX_LINE_LENGTH) {
            // No line can hold it, whatever stands beside it: only its length is kept, for the warning.
            entry.TooLong = value->size();
            entry.Target = QString();
        } else if (value && !ShowsNothing(*value)) {
            entry.Target = std::move(value);
        }
        const auto [taken, added] = units.try_emplace(unitId);
        if (!added && (taken->second.Target || !entry.Target)) {
            if (entry.Target) {
                // A translation too long for any line was kept only by its length.
                const QString& left = entry.TooLong ? *value : *entry.Target;
                taken->second.NotTaken << NotTakenWarning(unitId, entry, unfit, left, texts);
            }
            continue;
        }
        if (entry.Refused) {
            // Said where the unit's line is filled, with what the line reads then.
            entry.Refusal = Refused(texts.RefusedCharacter, unitId, *unfit);
        }
        taken->second = std::move(entry);
    }
    return units;
}

/// What the skeleton holds: the chapter's text with its holes.
struct SkeletonContent {
    QString Working;
    int Version = 1;
    bool NamesVersion = false;
    /// The chapter that it was exported from, where it names one.
    std::optional<int> Chapter;
};

/// A character that no chapter can hold refuses the skeleton: it is the chapter's own text.
void RefuseSkeletonCharacter(const Loaded& loaded, const std::optional<Unfit>& unfit) {
    if (!unfit) {
        return;
    }
    const QString line = QString::number(unfit->Line);
    const QString code = StringExtenstions::CharacterCode(unfit->Code);
    throw XliffRefusal("#importSkeletonCharacter",
                       {{"file", FileName(loaded.Path)}, {"line", line}, {"character", code}},
                       Utf8(loaded.Path + ", line " + line + ": " + code + " cannot be held by a chapter"));
}

SkeletonContent ReadSkeleton(Loaded& loaded) {
    const pugi::xml_document& document = loaded.Document;
    const QString prefix = RootPrefix(document);
    const pugi::xml_node skeleton = FindFirst(document, Qualified(prefix, "skeleton"));
    std::optional<Unfit> unfit;
    const std::optional<QString> text = skeleton ? SkeletonText::Read(skeleton, loaded.Lines, unfit) : std::nullopt;
    if (!text) {
        throw XliffRefusal("#importNoSkeletonText", {{"file", FileName(loaded.Path)}},
                           Utf8("No skeleton text in " + loaded.Path));
    }
    RefuseSkeletonCharacter(loaded, unfit);
    return {.Working = SkeletonText::WithoutLastLineEnd(*text),
            .Version = SkeletonText::VersionOf(skeleton),
            .NamesVersion = SkeletonText::NamesVersion(skeleton),
            .Chapter = SkeletonText::ChapterOf(skeleton)};
}

/// Files exported from another chapter are never read into this one: their texts are another chapter's.
void CheckChapter(const SkeletonContent& content, const QString& path, const XliffExpected& expected) {
    if (!content.Chapter || expected.Chapters.empty() ||
        std::find(expected.Chapters.begin(), expected.Chapters.end(), *content.Chapter) != expected.Chapters.end()) {
        return;
    }
    const QString named = QString::number(*content.Chapter);
    throw XliffRefusal("#importOtherChapter", {{"file", FileName(path)}, {"chapter", named}},
                       Utf8(path + " was exported from chapter " + named + ", not from this one"));
}

/// An export carries the whole chapter or nothing: a character that XML cannot carry would make no XML file of it,
/// and a NUL would cut it short.
void RefuseUnfitCharacters(const QString& script) {
    int line = 1;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const bool pair = script[i].isHighSurrogate() && i + 1 < script.size() && script[i + 1].isLowSurrogate();
        const char32_t code = pair ? QChar::surrogateToUcs4(script[i], script[i + 1]) : script[i].unicode();
        i += pair ? 1 : 0;
        line += code == u'\n' ? 1 : 0;
        if (!IsXmlCharacter(code)) {
            const QString character = StringExtenstions::CharacterCode(code);
            throw XliffRefusal("#xliffCharacter", {{"line", QString::number(line)}, {"character", character}},
                               Utf8("Line " + QString::number(line) + " of the chapter holds " + character +
                                    ", which XML cannot carry"));
        }
    }
}

/// The chapter's own text of each unit goes to it: a unit that the file lacks is known by it too. A unit whose
/// original in the file is not the chapter's text was translated from words that the author has changed since: it
/// keeps the author's.
void TakeChapterTexts(const std::vector<XliffNode>& items, std::map<QString, ImportedUnit>& units) {
    for (const XliffNode& item : items) {
        ImportedUnit& unit = units[item.Id];
        if (unit.Original) {
            continue;
        }
        unit.Original = item.Source;
        unit.Changed = unit.InFile && unit.Source != item.Source;
    }
}

/// A line of the skeleton, without its line end.
struct SkeletonLine {
    QString Text;
    int Number = 0;
    /// A line's CR is no part of it: its length is counted as the editor counts it, and the CR comes back after it.
    bool EndsInCr = false;
};

std::vector<SkeletonLine> LinesOf(const QString& working) {
    std::vector<SkeletonLine> lines;
    qsizetype lineStart = 0;
    for (int number = 1; lineStart <= working.size(); ++number) {
        qsizetype lineEnd = working.indexOf(u'\n', lineStart);
        if (lineEnd < 0) {
            lineEnd = working.size();
        }
        const bool endsInCr = lineEnd > lineStart && working[lineEnd - 1] == u'\r';
        const qsizetype length = lineEnd - lineStart - (endsInCr ? 1 : 0);
        lines.push_back({.Text = working.sliced(lineStart, length), .Number = number, .EndsInCr = endsInCr});
        lineStart = lineEnd + 1;
    }
    return lines;
}

template <class TextOf>
QString Joined(const std::vector<SkeletonLine>& lines, const TextOf& textOf) {
    qsizetype size = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        size += textOf(i).size() + 2;
    }
    QString script;
    script.reserve(size);
    for (size_t i = 0; i < lines.size(); ++i) {
        script += textOf(i);
        if (lines[i].EndsInCr) {
            script += u'\r';
        }
        if (i + 1 < lines.size()) {
            script += u'\n';
        }
    }
    return script;
}

/// The chapter that the files were made from, as it stands: its lines, its texts by their units, and the skeleton
/// that an export of it writes, line by line.
struct AuthorsChapter {
    std::vector<SkeletonLine> Lines;
    std::vector<SkeletonLine> Skeleton;
    std::vector<XliffNode> Items;
};

AuthorsChapter ReadChapter(const QString& chapter) {
    AuthorsChapter read;
    const ParseResult parsed = ScriptParser().Parse(chapter);
    if (parsed.Instruction) {
        const StoryEngine engine(parsed.Instruction, 0, New<StoryState>(), New<GlobalVarsState>());
        read.Items = XliffService::GetItems(engine, *parsed.Instruction);
    }
    read.Lines = LinesOf(chapter);
    read.Skeleton = LinesOf(SkeletonText::WithoutLastLineEnd(XliffService::CreateSkeleton(chapter, read.Items)));
    return read;
}

/// Whether line `i` of the file's skeleton, with the chapter's text in each of its holes, is the chapter's line: only
/// then are its units the texts of that line. A skeleton that names no version is read either way.
bool LineIsChapters(const std::vector<SkeletonLine>& written, size_t i, const AuthorsChapter& chapter,
                    const std::map<QString, ImportedUnit>& units, const SkeletonContent& content) {
    if (i >= written.size()) {
        return false;
    }
    const bool doubled = content.Version >= SkeletonText::PERCENTS_DOUBLED;
    const QString& line = chapter.Lines[i].Text;
    return SkeletonHoles::OriginalLine(written[i].Text, units, doubled) == line ||
           (!content.NamesVersion && SkeletonHoles::OriginalLine(written[i].Text, units, !doubled) == line);
}

/// Which translations of a line that reads otherwise stay out of it: each alone first, the one that keeps the line
/// the chapter's, and only where none does, all of them.
struct LineTrial {
    std::vector<QString> Candidates;
    /// The candidate kept now; `Candidates.size()` for all of them.
    size_t Next = 0;
    std::set<QString> Kept() const {
        if (Next >= Candidates.size()) {
            return {Candidates.begin(), Candidates.end()};
        }
        return {Candidates[Next]};
    }
};

/// The chapter, read by the game's parser, reads line by line as the author's does, with the same kinds of lines and
/// commands and the same parameters: where a translation makes a line read otherwise, the chapter's text comes back
/// in the holes of the translations that do it, and each is named. A line can read otherwise because of one above it
/// (a quote left open runs on), so it goes on until no line that reads otherwise holds a translation.
void KeepWhatChangesALine(const AuthorsChapter& chapter, const QString& authors, std::vector<FilledLine>& filled,
                          std::map<QString, ImportedUnit>& units, const XliffImportTexts& texts) {
    const bool translated =
        std::any_of(filled.begin(), filled.end(), [](const FilledLine& line) { return !line.Translated.empty(); });
    if (!translated) {
        return;
    }
    // The author's chapter is read beside the first reading of the import, which only reads too.
    std::future<ChapterShape> original =
        std::async(std::launch::async, [&authors] { return ChapterShape::Of(authors); });
    std::optional<ChapterShape> shape;
    std::map<size_t, LineTrial> trials;
    const auto textOf = [&](size_t i) -> const QString& { return filled[i].Text; };
    for (;;) {
        const ChapterShape imported = ChapterShape::Of(Joined(chapter.Lines, textOf));
        if (!shape) {
            shape = original.get();
        }
        bool refilled = false;
        for (const int number : shape->LinesReadOtherwise(imported)) {
            const size_t i = size_t(number - 1);
            if (i >= filled.size() || filled[i].Translated.empty()) {
                continue;
            }
            const auto [trial, first] = trials.try_emplace(i);
            if (first) {
                trial->second.Candidates = filled[i].Translated;
                // A line of one translation keeps it at once.
                trial->second.Next = trial->second.Candidates.size() > 1 ? 0 : trial->second.Candidates.size();
            } else {
                ++trial->second.Next;
            }
            filled[i] = SkeletonHoles::FillLine(chapter.Skeleton[i].Text, chapter.Skeleton[i].Number, units,
                                                trial->second.Kept(), texts, true);
            refilled = true;
        }
        if (!refilled) {
            break;
        }
    }
    for (const auto& [i, trial] : trials) {
        for (const QString& id : trial.Kept()) {
            filled[i].Warnings << XliffImportTexts::Fill(
                texts.LineChanged, {{u"unit", id}, {u"line", QString::number(i + 1)}, {u"target", *units[id].Target}});
        }
    }
}

/// The translations that other units of an id left out are said at the line of the unit's text, after what the line
/// says of the one taken, so that each is told beside what the line reads.
void NameWhatIsNotTaken(const AuthorsChapter& chapter, std::vector<FilledLine>& filled,
                        std::map<QString, ImportedUnit>& units) {
    for (size_t i = 0; i < filled.size(); ++i) {
        for (const QString& id : SkeletonHoles::HolesOf(chapter.Skeleton[i].Text, true)) {
            const auto unit = units.find(id);
            if (unit != units.end()) {
                filled[i].Warnings << std::exchange(unit->second.NotTaken, {});
            }
        }
    }
}

} // namespace

QString XliffImportTexts::Fill(const QString& text, std::initializer_list<std::pair<QStringView, QString>> values) {
    QString filled;
    filled.reserve(text.size() + std::accumulate(values.begin(), values.end(), qsizetype(0),
                                                 [](qsizetype sum, const auto& v) { return sum + v.second.size(); }));
    for (qsizetype at = 0; at < text.size();) {
        // Only a colon can begin a placeholder: the text up to the next one goes as it stands.
        const qsizetype colon = text.indexOf(u':', at);
        if (colon < 0) {
            filled += QStringView(text).sliced(at);
            break;
        }
        filled += QStringView(text).sliced(at, colon - at);
        at = colon;
        const auto value = std::find_if(values.begin(), values.end(), [&](const auto& v) {
            const qsizetype end = at + v.first.size() + 1;
            return end < text.size() && text[end] == u':' &&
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

XliffImportTexts XliffImportTexts::In(const IL10nService& l10n) {
    return {.RefusedCharacter = l10n.Message("#importCharacterRefused"),
            .HoleLeft = l10n.Message("#importHoleLeft"),
            .NoTranslation = l10n.Message("#importNoTranslation"),
            .SourceChanged = l10n.Message("#importSourceChanged"),
            .LineChanged = l10n.Message("#importLineChanged"),
            .LineNotChapters = l10n.Message("#importLineNotChapters"),
            .NoHole = l10n.Message("#importNoHole"),
            .LineBreak = l10n.Message("#importLineBreak"),
            .BarInChoice = l10n.Message("#importBarInChoice"),
            .StartsCommand = l10n.Message("#importStartsCommand"),
            .StartsEmotion = l10n.Message("#importStartsEmotion"),
            .BothQuotes = l10n.Message("#importBothQuotes"),
            .LineTooLong = l10n.Message("#importLineTooLong"),
            .IdCharacter = l10n.Message("#importIdCharacter"),
            .SecondUnit = l10n.Message("#importSecondUnit"),
            .NowReads = l10n.Message("#importNowReads")};
}

const QStringList& XliffService::Tags() {
    static const QStringList tags = {"<br>", "<b>", "</b>", "<i>", "</i>", "</color>"};
    return tags;
}

XliffData XliffService::CreateXliff(const StoryEngine& engine, const QString& script, BlockInstruction& block,
                                    const QString& sourceLanguage, const QString& targetLanguage,
                                    const QStringList& actors, QStringList* warnings) const {
    RefuseUnfitCharacters(script);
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
        // Tabs and blanks at a text's ends are the chapter's: a tool that reads the file keeps them only when told.
        unit.append_attribute("xml:space") = "preserve";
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
    SkeletonText::MarkVersion(skeleton);
    SkeletonText::Write(skeleton, CreateSkeleton(script, items, warnings));
    return data;
}

void XliffService::NameChapter(XliffData& data, int chapterId) {
    pugi::xml_node skeleton = data.Skeleton.document_element();
    SkeletonText::MarkChapter(skeleton, chapterId);
}

std::optional<int> XliffService::ChapterNamedBy(const QString& skeletonPath) {
    Loaded skeleton;
    LoadDocument(skeleton, skeletonPath);
    const pugi::xml_node element = FindFirst(skeleton.Document, Qualified(RootPrefix(skeleton.Document), "skeleton"));
    return element ? SkeletonText::ChapterOf(element) : std::nullopt;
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
    const QStringList lines = script.split(u'\n');
    std::map<int, std::vector<Placed>> placed;
    const auto place = [&](const XliffNode& item, bool knownOnly) {
        // A text under a bare actor line may be counted from the actor's line.
        for (int line = item.Line; line <= item.Line + 1 && line >= 1 && line <= lines.size(); ++line) {
            if (line > item.Line && !lines[item.Line - 1].trimmed().startsWith(u'@')) {
                break;
            }
            const Spot spot = SpotOf(lines[line - 1], item);
            if (spot.Known != knownOnly) {
                continue;
            }
            std::vector<Placed>& taken = placed[line];
            if (const auto at = FindFree(lines[line - 1], item.Source, spot, taken)) {
                taken.push_back({*at, item.Source.size(), item.Id});
                return true;
            }
        }
        return false;
    };
    // The texts whose place is their own go first; the others take what is left of their lines.
    std::vector<bool> found(items.size(), false);
    for (const bool knownOnly : {true, false}) {
        for (size_t i = 0; i < items.size(); ++i) {
            found[i] = found[i] || place(items[i], knownOnly);
        }
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (!found[i] && warnings) {
            *warnings << items[i].Id + ": the text is not written in its line, left as it is: " + items[i].Source;
        }
    }
    // A line keeps its CR: a chapter of CR LF lines comes back with them. The chapter's own percent signs are
    // doubled, so that none of its text is taken for a hole.
    QString skeleton;
    skeleton.reserve(script.size() + lines.size());
    for (int number = 1; number <= lines.size(); ++number) {
        const QString& line = lines[number - 1];
        const auto cut = placed.find(number);
        std::vector<Placed> holes = cut == placed.end() ? std::vector<Placed>() : std::move(cut->second);
        std::sort(holes.begin(), holes.end(), [](const Placed& a, const Placed& b) { return a.Position < b.Position; });
        qsizetype written = 0;
        for (const Placed& hole : holes) {
            SkeletonText::AppendDoubled(skeleton, QStringView(line).sliced(written, hole.Position - written));
            skeleton += u'%' + hole.Id + u'%';
            written = hole.Position + hole.Length;
        }
        SkeletonText::AppendDoubled(skeleton, QStringView(line).sliced(written));
        skeleton += u'\n';
    }
    return skeleton;
}

QString XliffService::CreateStoryScript(const QString& xliffPath, const QString& skeletonPath, const QString& chapter,
                                        QStringList& warnings, const XliffExpected& expected,
                                        const XliffImportTexts& texts) const {
    Loaded xliff;
    LoadDocument(xliff, xliffPath);
    const QString prefix = RootPrefix(xliff.Document);
    CheckLanguages(xliff, prefix, expected);
    std::map<QString, ImportedUnit> units = ReadUnits(xliff, prefix, warnings, texts);
    Loaded skeleton;
    LoadDocument(skeleton, skeletonPath);
    const SkeletonContent content = ReadSkeleton(skeleton);
    CheckChapter(content, skeletonPath, expected);
    // The chapter is the original: the file's skeleton only tells which of its lines the file's units are the texts
    // of, and the holes filled are those that an export of the chapter cuts now.
    const AuthorsChapter authors = ReadChapter(chapter);
    TakeChapterTexts(authors.Items, units);
    const std::vector<SkeletonLine> written = LinesOf(content.Working);

    std::vector<FilledLine> filled;
    filled.reserve(authors.Lines.size());
    bool anyLineIsChapters = false;
    for (size_t i = 0; i < authors.Lines.size(); ++i) {
        const SkeletonLine& line = authors.Skeleton[i];
        const std::vector<QString> holes = SkeletonHoles::HolesOf(line.Text, true);
        if (holes.empty()) {
            filled.push_back({.Text = authors.Lines[i].Text, .Warnings = {}, .Translated = {}});
            continue;
        }
        if (!LineIsChapters(written, i, authors, units, content)) {
            filled.push_back(
                {.Text = authors.Lines[i].Text,
                 .Warnings = {XliffImportTexts::Fill(texts.LineNotChapters, {{u"line", QString::number(line.Number)}})},
                 .Translated = {}});
            for (const QString& id : holes) {
                units[id].Filled = true;
            }
            continue;
        }
        anyLineIsChapters = true;
        filled.push_back(SkeletonHoles::FillLine(line.Text, line.Number, units, {}, texts, true));
    }
    const bool translates = std::any_of(units.begin(), units.end(),
                                        [](const auto& unit) { return unit.second.InFile && unit.second.Target; });
    // A file of which no translated text is the chapter's, where it stands, translates nothing of it.
    const bool translatesChapters = std::any_of(units.begin(), units.end(), [](const auto& unit) {
        return unit.second.InFile && unit.second.Target && unit.second.Original && !unit.second.Changed;
    });
    if (translates && (!anyLineIsChapters || !translatesChapters)) {
        // Files of another chapter, or a chapter that is not the author's: nothing of them can be told apart.
        throw XliffRefusal("#importNotFromChapter", {{"file", FileName(skeletonPath)}},
                           Utf8(skeletonPath + " was not made from the chapter: none of its lines is the chapter's"));
    }
    KeepWhatChangesALine(authors, chapter, filled, units, texts);
    NameWhatIsNotTaken(authors, filled, units);
    // Each warning of a line says what the line reads now, whatever went into it.
    for (size_t i = 0; i < filled.size(); ++i) {
        const QString reads =
            XliffImportTexts::Fill(texts.NowReads, {{u"line", QString::number(i + 1)}, {u"text", filled[i].Text}});
        for (const QString& warning : filled[i].Warnings) {
            warnings << warning + u' ' + reads;
        }
    }
    for (const auto& [id, unit] : units) {
        if (!unit.Filled && unit.Target) {
            if (unit.Refused) {
                warnings << unit.Refusal;
            }
            warnings << XliffImportTexts::Fill(texts.NoHole, {{u"unit", id}});
        }
        // The chapter has no line of the unit: its other translations are said alone.
        warnings << unit.NotTaken;
    }
    return StringExtenstions::StripIncompatibleSymbols(
        Joined(authors.Lines, [&](size_t i) -> const QString& { return filled[i].Text; }));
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
