/*
 * Turns a chapter's script into a Final Draft screenplay and saves it as an XML file. CreateFdx
 * parses the script, BuildDocument makes the XML tree, SaveFdx writes it under a free name, and a
 * dialog tells the author how it ended. The script's tree is walked twice: first to collect the
 * audio names and the variables that hold only true or false, then to write paragraphs in the
 * order of the walk. The last written actor is kept between paragraphs, so that consecutive lines
 * of one speaker share a Character heading.
 */
#include "editor/liveops/fdx/FdxExportService.h"

#include "core/config/XmlExtension.h"
#include "core/l10n/IL10nService.h"
#include "core/logging/LoggerFactory.h"
#include "editor/base/dialogs/Alert.h"
#include "editor/base/dialogs/ExportedAlert.h"
#include "engine/StoryEngine.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/ChoiceOptionInstruction.h"
#include "engine/instruction/FlowInstructions.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/GlobalVarsState.h"
#include "engine/state/StoryState.h"
#include "ui/dialogs/DialogManager.h"

#include <pugixml.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Taleon::Editor {

namespace {

const auto LOG = LoggerFactory::GetLogger("FdxExportService");

constexpr const char* HERO_REPLACEMENT = "cname";
constexpr const char* DEFAULT_TITLE = "Информация";
constexpr const char* PLAYER_NAME = "Игрок";
constexpr const char* WAY_CHOICE = "Выбор пути";
// Keys of Conversion::Audio. The ambient and sound calls share the first list, and music has its
// own.
constexpr const char* SOUND_LIST = "sound";
constexpr const char* MUSIC_LIST = "music";

/// A call's parameters matched to named slots, in slot order.
using Slots = std::vector<std::pair<QString, QString>>;

// Each slot starts empty, and an empty text is also how the later steps tell that a slot has not
// been filled.
Slots MakeSlots(std::initializer_list<const char*> names) {
    Slots slots;
    for (const char* name : names) {
        slots.emplace_back(QString::fromUtf8(name), QString());
    }
    return slots;
}

// An unknown name gives an empty string, the same as a slot that was never filled.
QString SlotValue(const Slots& slots, const QString& name) {
    for (const auto& [slot, value] : slots) {
        if (slot == name) {
            return value;
        }
    }
    return {};
}

/// Named parameters go to their slots, the rest fill the free slots in order. A first-fill slot that holds a text
/// already keeps it; a merge slot appends to its text.
void UpdateInstructionParams(Slots& slots, const CallInstruction& call, const IEvalContext& engine,
                             const std::set<QString>& mergeKeys = {}, const std::set<QString>& firstInitKeys = {}) {
    // Evaluates the parameter and stores its text. For a merge slot, a held A and a new B become A
    // B.
    const auto take = [&](std::pair<QString, QString>& slot, const Expression& expression) {
        const QString value = expression.Evaluate(engine).AsString();
        slot.second = mergeKeys.contains(slot.first) ? slot.second + u' ' + value : value;
    };
    // Tells that a first-fill slot already has its text and must be passed over, both by name and
    // in the free filling.
    const auto keeps = [&](const std::pair<QString, QString>& slot) {
        return firstInitKeys.contains(slot.first) && !slot.second.isEmpty();
    };
    // Tracks only this call's use of the slots, so a second call can write again to slots that the
    // first one filled.
    std::vector<bool> slotUsed(slots.size(), false);
    std::vector<const Expression*> rest;
    // All named matches are settled before the rest is placed. With slots text, title, align and a
    // call holding an unnamed Hello followed by title = News, title takes News first and Hello
    // then falls to text.
    for (const auto& [name, expression] : call.Parameters) {
        bool used = false;
        for (std::size_t index = 0; index < slots.size(); ++index) {
            if (slots[index].first == name && !slotUsed[index] && !keeps(slots[index])) {
                take(slots[index], *expression);
                slotUsed[index] = true;
                used = true;
                break;
            }
        }
        if (!used) {
            // A name without a matching slot lands here too and is then placed by position, as is
            // a named value whose slot is kept or already used.
            rest.push_back(expression.get());
        }
    }
    std::size_t next = 0;
    // Stops when either side runs out: spare slots stay as they are, and spare parameters are
    // dropped.
    for (std::size_t index = 0; index < slots.size() && next < rest.size(); ++index) {
        if (slotUsed[index] || keeps(slots[index])) {
            continue;
        }
        take(slots[index], *rest[next++]);
        slotUsed[index] = true;
    }
    // A title that is still empty gets the default heading, so a notice does not end up under a
    // blank Character.
    for (auto& [slot, value] : slots) {
        if (slot == u"title" && value.isEmpty()) {
            value = QString::fromUtf8(DEFAULT_TITLE);
        }
    }
}

QString ReplaceHero(QString text) {
    // The scripts' own name for the hero, which no text key names.
    static const QString heroTag = QChar('#') + QStringLiteral("hero");
    // Each occurrence in the text is replaced, not just the first.
    return text.replace(heroTag, QString::fromUtf8(HERO_REPLACEMENT));
}

// The node is a light handle into the document, so passing and returning it by value still changes
// the same tree.
pugi::xml_node AddParagraph(pugi::xml_node content, const char* type) {
    pugi::xml_node paragraph = content.append_child("Paragraph");
    XmlExtension::AddAttribute(paragraph, "Type", type);
    return paragraph;
}

void SetText(pugi::xml_node paragraph, const QString& text) {
    paragraph.append_child("Text").text().set(text.toUtf8().constData());
}

// The values are kept as strings because they go into the XML attributes exactly as written here.
struct SettingsRow {
    const char* Type;
    const char* Style;
    const char* FirstIndent;
    const char* LeftIndent;
    const char* RightIndent;
    const char* SpaceBefore;
    const char* PaginateAs;
    const char* ReturnKey;
    const char* Shortcut;
    const char* Level;
};

// The Transition row takes the Action row's paragraph and behaviour values.
constexpr SettingsRow SETTINGS[] = {
    {"Scene Heading", "AllCaps", "0.00", "1.50", "7.50", "24", "Scene Heading", "Action", "1", "2"},
    {"Action", "", "0.00", "1.50", "7.50", "12", "Action", "Action", "2", "1"},
    {"Character", "", "0.00", "3.50", "7.25", "12", "Character", "Dialogue", "3", "1"},
    {"Parenthetical", "", "-0.10", "3.00", "5.50", "0", "Parenthetical", "Dialogue", "4", "1"},
    {"Dialogue", "", "0.00", "2.50", "6.00", "0", "Dialogue", "Action", "5", "1"},
    {"Transition", "", "0.00", "1.50", "7.50", "12", "Action", "Action", "2", "1"},
};

// Writes one paragraph type's font, layout, behaviour and outline. Only the values in the row
// differ between types; the rest is fixed here. The shortcut goes into two attributes, Shortcut
// and WinShortcut.
void CreateElementSettings(pugi::xml_node root, const SettingsRow& row) {
    pugi::xml_node settings = root.append_child("ElementSettings");
    XmlExtension::AddAttribute(settings, "Type", row.Type);
    pugi::xml_node font = settings.append_child("FontSpec");
    XmlExtension::AddAttribute(font, "AdornmentStyle", "0");
    XmlExtension::AddAttribute(font, "Background", "#FFFFFFFFFFFF");
    XmlExtension::AddAttribute(font, "Color", "#000000000000");
    XmlExtension::AddAttribute(font, "Font", "Courier Final Draft");
    XmlExtension::AddAttribute(font, "RevisionID", "0");
    XmlExtension::AddAttribute(font, "Size", "12");
    XmlExtension::AddAttribute(font, "Style", row.Style);
    pugi::xml_node paragraph = settings.append_child("ParagraphSpec");
    XmlExtension::AddAttribute(paragraph, "Alignment", "Left");
    XmlExtension::AddAttribute(paragraph, "FirstIndent", row.FirstIndent);
    XmlExtension::AddAttribute(paragraph, "Leading", "Regular");
    XmlExtension::AddAttribute(paragraph, "LeftIndent", row.LeftIndent);
    XmlExtension::AddAttribute(paragraph, "RightIndent", row.RightIndent);
    XmlExtension::AddAttribute(paragraph, "SpaceBefore", row.SpaceBefore);
    XmlExtension::AddAttribute(paragraph, "Spacing", "1");
    XmlExtension::AddAttribute(paragraph, "StartsNewPage", "No");
    pugi::xml_node behavior = settings.append_child("Behavior");
    XmlExtension::AddAttribute(behavior, "PaginateAs", row.PaginateAs);
    XmlExtension::AddAttribute(behavior, "ReturnKey", row.ReturnKey);
    XmlExtension::AddAttribute(behavior, "Shortcut", row.Shortcut);
    XmlExtension::AddAttribute(behavior, "WinShortcut", row.Shortcut);
    pugi::xml_node outline = settings.append_child("Outline");
    XmlExtension::AddAttribute(outline, "CanHide", "No");
    XmlExtension::AddAttribute(outline, "Level", row.Level);
}

// Accepts a boolean, the integers 0 and 1, and the strings true and false in any case. The integer
// 2, the string yes or a value of another type is refused.
bool IsTrueOrFalse(const ExpressionValue& value) {
    switch (value.ValueType()) {
    case ExpressionValueType::BOOLEAN: return true;
    case ExpressionValueType::INT: return value.AsInt() == 0 || value.AsInt() == 1;
    case ExpressionValueType::STRING: {
        const QString text = value.AsString().toLower();
        return text == u"true" || text == u"false";
    }
    }
    return false;
}

} // namespace

// What one export gathers in the first walk and uses in the second. PendingNotice points into the
// script's tree without owning it, so the tree must outlive the conversion.
struct FdxExportService::Conversion {
    pugi::xml_node Content;
    Ref<StoryEngine> Engine;
    std::map<QString, QStringList> Audio;
    std::set<QString> BooleanVariables;
    const CallInstruction* PendingNotice = nullptr;
};

void FdxExportService::Describe(Injections<FdxExportService>& d) {
    d.Inject(&FdxExportService::_dialogManager, &FdxExportService::_translator, &FdxExportService::_scriptParser);
}

// Each handled outcome ends in one dialog: the script did not parse, the file could not be
// written, or the export is complete. A script of nothing but white space counts as not parsed,
// even if the parser accepts it.
void FdxExportService::CreateFdx(const QString& code, const QString& folder) {
    const ParseResult parsed = _scriptParser.Require()->Parse(code);
    if (parsed.Failed() || !parsed.Instruction || code.trimmed().isEmpty()) {
        ShowParseFailedAlert();
        return;
    }
    pugi::xml_document xmlDoc;
    // The whole document is built before the disk is touched, so a script that fails to convert
    // leaves no file behind.
    BuildDocument(xmlDoc, parsed.Instruction);
    QString path;
    try {
        path = SaveFdx(xmlDoc, folder);
    } catch (const std::runtime_error& error) {
        // The author hears of a folder or a disk that refused the file, not only the log.
        LOG->Warn(QString("the screenplay is not written: ") + QString::fromUtf8(error.what()));
        ShowWriteFailedAlert(QDir(folder).filePath(QString::fromUtf8(PATH)));
        return;
    }
    ShowAlert(path);
}

void FdxExportService::BuildDocument(pugi::xml_document& xmlDoc, const Ref<BlockInstruction>& root) {
    pugi::xml_node declaration = xmlDoc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node finalDraft = xmlDoc.append_child("FinalDraft");
    XmlExtension::AddAttribute(finalDraft, "DocumentType", "Script");
    XmlExtension::AddAttribute(finalDraft, "Template", "No");
    XmlExtension::AddAttribute(finalDraft, "Version", "5");
    // The content comes first among the root's children, and the element settings follow it.
    ParseCommands(finalDraft.append_child("Content"), root);
    for (const SettingsRow& row : SETTINGS) {
        CreateElementSettings(finalDraft, row);
    }
}

// Finds a free name in the export folder, creates the file and answers its absolute path. Failures
// to create the folder or to write the file leave as runtime_error, which CreateFdx turns into a
// dialog.
QString FdxExportService::SaveFdx(const pugi::xml_document& xmlDoc, const QString& folder) {
    const QDir dir(QDir(folder).filePath(QString::fromUtf8(PATH)));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        throw std::runtime_error("The folder " + dir.path().toStdString() + " cannot be created");
    }
    QString name = FullFileName;
    // Tries the name of the last export first, then FILE_NAME with 1, 2 and so on. If the plain
    // name and number 1 are taken, the file gets number 2.
    for (int n = 1; QFile::exists(dir.filePath(name)); ++n) {
        name = QString::fromUtf8(FILE_NAME) + QString::number(n) + ".fdx";
    }
    // Remembered in the service, so the next export starts its search from this name.
    FullFileName = name;
    QFile file(dir.filePath(name));
    // NewOnly: a file that appeared meanwhile is not overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw std::runtime_error("The file " + dir.filePath(name).toStdString() + " cannot be written");
    }
    // The text is made in memory first, so its full size is known and can be compared with what
    // the file accepted.
    std::ostringstream out;
    xmlDoc.save(out, "\t", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    const std::string text = out.str();
    // What stays buffered is written by the flush: a full disk shows there, before the export is said to be written.
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
        !file.flush()) {
        // A half-written file is removed, so that it cannot be taken for a finished screenplay. It
        // is closed first, since an open file may not be removable.
        file.close();
        file.remove();
        throw std::runtime_error("The file " + dir.filePath(name).toStdString() + " cannot be written");
    }
    file.close();
    // The folder may be a relative path, while the author needs to see where the file really is.
    return QFileInfo(file).absoluteFilePath();
}

void FdxExportService::CreateBackground(pugi::xml_node content, const QString& background) {
    // The time of day comes from the background's name alone. The name is lower-cased for the
    // search, so capitals in it do not matter, but the heading shows it as the script wrote it.
    const bool night = background.toLower().contains(QString::fromUtf8(INCLUDE_NIGHT));
    SetText(AddParagraph(content, "Scene Heading"),
            "I/E. " + background + " - " + QString::fromUtf8(night ? NIGHT : DAY));
}

// Writes the Character heading, giving the hero, the hero's thoughts and the author their
// screenplay names; other actors keep their own.
void FdxExportService::CreateAuthor(pugi::xml_node content, const QString& actorName) {
    QString name = actorName;
    if (actorName == QString::fromUtf8(HERO_NAME) || actorName == QString::fromUtf8(THINK_NAME)) {
        name = QString::fromUtf8(HERO_ARTICY_NAME);
    } else if (actorName == QString::fromUtf8(AUTHOR_NAME)) {
        name = QString::fromUtf8(AUTHORARTICY_NAME);
    }
    SetText(AddParagraph(content, "Character"), name);
    // Keeps the script's name, not the written one, because ConvertNode compares it with the actor
    // of the next text. The headings of statements and options pass through here as well, so the
    // next spoken line after them gets its Character again.
    _currentActor = actorName;
}

void FdxExportService::CreateText(pugi::xml_node content, const QString& text, FdxTextStyle textStyle,
                                  bool statementBlock) {
    // The hero is replaced before the bold spans are raised to capitals. The other way round, the
    // tag in a bold span would already be in capitals and would no longer match.
    const QString written = BoldTextToUpper(ReplaceHero(text));
    pugi::xml_node element = AddParagraph(content, "Dialogue").append_child("Text");
    if (textStyle == FdxTextStyle::ITALIC) {
        XmlExtension::AddAttribute(element, "Style", "Italic");
    }
    if (statementBlock) {
        // A statement block goes into a CDATA section, while ordinary text is escaped by the XML
        // library where needed.
        element.append_child(pugi::node_cdata).set_value(written.toUtf8().constData());
    } else {
        element.text().set(written.toUtf8().constData());
    }
}

void FdxExportService::CreateTransition(pugi::xml_node content, const QString& text) {
    SetText(AddParagraph(content, "Transition"), ReplaceHero(text));
}

// Screenplay text carries no bold here, so each marked span becomes capitals and loses its
// markers. If S and E stand for the markers, the text a SbcE d becomes a BC d.
QString FdxExportService::BoldTextToUpper(QString text) {
    const QString start = QString::fromUtf8(BOLD_START);
    const QString end = QString::fromUtf8(BOLD_END);
    while (true) {
        const qsizetype from = text.indexOf(start);
        if (from < 0) {
            break;
        }
        const qsizetype to = text.indexOf(end, from + start.size());
        if (to < 0) {
            // A start marker without an end stays in the text as it is, and the loop ends there.
            break;
        }
        const QString span = text.mid(from, to + end.size() - from);
        const QString inner = text.mid(from + start.size(), to - from - start.size()).toUpper();
        // Replaces identical spans elsewhere in the text in the same pass. The pair of markers
        // goes with the span, so each pass leaves less to find.
        text.replace(span, inner);
    }
    return text;
}

void FdxExportService::ParseCommands(pugi::xml_node content, const Ref<BlockInstruction>& root) {
    // Each export starts anew: the last actor of an earlier one must not swallow this one's first Character.
    _currentActor.clear();
    Conversion conversion;
    conversion.Content = content;
    // The expressions are evaluated against fresh, empty states. Nothing here runs the story, so a
    // set instruction does not change what later expressions see.
    conversion.Engine = New<StoryEngine>(root, 0, New<StoryState>(), New<GlobalVarsState>());
    std::map<QString, std::vector<ExpressionValue>> setValues;
    // This walk must be finished before anything is written: the stop blocks list audio names from
    // the whole script, including ones that come later, and a variable's kind depends on all its
    // assignments.
    root->Walk([&](BaseInstruction& node) {
        if (const auto* call = node.As<CallInstruction>()) {
            const QString method = call->Method;
            if (method == u"ambient" || method == u"sound" || method == u"music") {
                Slots slots = MakeSlots({"name"});
                UpdateInstructionParams(slots, *call, *conversion.Engine);
                const QString name = SlotValue(slots, "name");
                QStringList& list = conversion.Audio[QString::fromUtf8(method == u"music" ? MUSIC_LIST : SOUND_LIST)];
                // The word off is a command to stop and not a name. Repeated names are listed
                // once, in order of first use.
                if (name.toLower() != u"off" && !list.contains(name)) {
                    list << name;
                }
            }
        } else if (const auto* set = node.As<SetInstruction>()) {
            // Values are gathered per variable and judged together below: 0 and 1 make it a
            // true-or-false variable, 0, 1 and 2 do not.
            setValues[set->Property].push_back(set->Value->Evaluate(*conversion.Engine));
        }
    });
    for (const auto& [name, values] : setValues) {
        if (std::all_of(values.begin(), values.end(), IsTrueOrFalse)) {
            conversion.BooleanVariables.insert(name);
        }
    }
    root->Walk([&](BaseInstruction& node) { ConvertNode(conversion, node); });
    // A system call at the very end of the script has no following node to release it, so it is
    // written here.
    if (conversion.PendingNotice) {
        WriteNotice(conversion, *std::exchange(conversion.PendingNotice, nullptr), nullptr);
    }
}

// Writes the paragraphs for one node. A system call is held back until the next node shows whether
// a second one follows. For the calls A, B, C and then a text, A and B become one notice, C is
// written alone, and then comes the text.
void FdxExportService::ConvertNode(Conversion& conversion, BaseInstruction& node) {
    const auto* call = node.As<CallInstruction>();
    if (call && call->Method == u"system") {
        if (!conversion.PendingNotice) {
            conversion.PendingNotice = call;
        } else {
            // The exchange clears the held call, so a third system call in a row starts a new
            // pair.
            WriteNotice(conversion, *std::exchange(conversion.PendingNotice, nullptr), call);
        }
        return;
    }
    if (conversion.PendingNotice) {
        // Any other node, even one that writes nothing itself, releases the held notice first,
        // which keeps the script's order.
        WriteNotice(conversion, *std::exchange(conversion.PendingNotice, nullptr), nullptr);
    }
    const pugi::xml_node content = conversion.Content;
    const StoryEngine& engine = *conversion.Engine;
    if (const auto* text = node.As<TextInstruction>()) {
        // The heading is written only when the speaker changes; several texts in a row by one
        // actor follow a single Character.
        if (_currentActor != text->Actor) {
            CreateAuthor(content, text->Actor);
        }
        CreateText(content, text->GetText(),
                   text->Actor == QString::fromUtf8(THINK_NAME) ? FdxTextStyle::ITALIC : FdxTextStyle::NONE);
    } else if (const auto* choice = node.As<ChoiceInstruction>()) {
        // A choice gets its own hero heading even when the hero spoke last, which sets the
        // question apart from the speech.
        CreateAuthor(content, QString::fromUtf8(HERO_NAME));
        CreateText(content, choice->Text, FdxTextStyle::ITALIC);
    } else if (const auto* option = node.As<ChoiceOptionInstruction>()) {
        CreateTransition(content, "Start option");
        CreateAuthor(content, QString::fromUtf8(PLAYER_NAME));
        // An option that costs at least 1 is marked as premium in front of its text.
        CreateText(content, option->GetPrice(engine) >= 1 ? "[premium]" + option->Text : option->Text);
        CreateTransition(content, "End option");
    } else if (const auto* set = node.As<SetInstruction>()) {
        // Only variables whose values all passed IsTrueOrFalse are written; others leave no trace.
        // Setting met to true gives Remember.met = true; as both the heading and the text.
        if (conversion.BooleanVariables.contains(set->Property)) {
            const QString statement = "Remember." + set->Property + " = " +
                                      (set->Value->Evaluate(engine).AsBoolean() ? "true" : "false") + ";";
            CreateAuthor(content, statement);
            CreateText(content, statement);
        }
    } else if (call) {
        const QString& method = call->Method;
        if (method == u"background") {
            Slots slots = MakeSlots({"name"});
            UpdateInstructionParams(slots, *call, engine);
            CreateBackground(content, SlotValue(slots, "name"));
        } else if (method == u"notice") {
            WriteNotice(conversion, *call, nullptr);
        } else if (method == u"music" || method == u"sound" || method == u"ambient") {
            Slots slots = MakeSlots({"name"});
            UpdateInstructionParams(slots, *call, engine);
            CreateMusic(conversion, method, SlotValue(slots, "name"));
        } else if (method == u"propUp" || method == u"propDown") {
            // A propUp with the name love and the value 2 gives Way.love = Way.love + 2; and
            // propDown puts a minus in its place. The statement serves as heading and text, and a
            // path choice entry follows it.
            Slots slots = MakeSlots({"name", "value"});
            UpdateInstructionParams(slots, *call, engine);
            const QString name = SlotValue(slots, "name");
            const QString statement = "Way." + name + " = Way." + name + " " + (method == u"propUp" ? "+" : "-") + " " +
                                      SlotValue(slots, "value") + ";";
            CreateAuthor(content, statement);
            CreateText(content, statement);
            CreateAuthor(content, QString::fromUtf8(WAY_CHOICE));
            CreateText(content, QString::fromUtf8(WAY_CHOICE));
        }
    }
}

void FdxExportService::WriteNotice(Conversion& conversion, const CallInstruction& call, const CallInstruction* second) {
    // The align value is not written, but it needs its slot: without one, align = left would count
    // as a leftover and could fill the title.
    Slots slots = MakeSlots({"text", "title", "align"});
    UpdateInstructionParams(slots, call, *conversion.Engine);
    if (second) {
        // The second call adds its text to the first one's and leaves the title alone. With A
        // under X and then B under Y, the notice reads A B under X, and Y drops into the unused
        // align slot.
        UpdateInstructionParams(slots, *second, *conversion.Engine, {"text"}, {"title"});
    }
    CreateAuthor(conversion.Content, SlotValue(slots, "title"));
    CreateText(conversion.Content, SlotValue(slots, "text"));
}

// Writes a stop block that turns off each listed name of the kind, then a play line for the wanted
// one. With rain and wind listed, a sound call for wind gives Sound.rain = false; and Sound.wind =
// false; and then, under Sound play, Sound.wind = true;.
void FdxExportService::CreateMusic(Conversion& conversion, const QString& method, const QString& name) {
    const bool sound = method == u"ambient" || method == u"sound";
    const QString set = sound ? "Sound" : "Music";
    CreateAuthor(conversion.Content, set + " stop");
    QStringList lines;
    for (const QString& listed : conversion.Audio[QString::fromUtf8(sound ? SOUND_LIST : MUSIC_LIST)]) {
        lines << set + "." + listed + " = false;";
    }
    CreateText(conversion.Content, lines.join(u'\n'), FdxTextStyle::NONE, true);
    // For off, the stop block alone is the whole result.
    if (name.toLower() != u"off") {
        CreateAuthor(conversion.Content, set + " play");
        CreateText(conversion.Content, set + "." + name + " = true;");
    }
}

void FdxExportService::ShowParseFailedAlert() {
    _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#fxdExportParseFailed"), Action<>());
}

// The folder shown below the message is the export subfolder that CreateFdx joined from PATH, not
// the bare folder it was given.
void FdxExportService::ShowWriteFailedAlert(const QString& folder) {
    _dialogManager.Require()->ShowModal<Alert>(_translator->Message("#fxdExportFailed") + "\n" + folder, Action<>());
}

void FdxExportService::ShowAlert(const QString& path) {
    // The dialog gets the file's path in a list and, separately, the folder that holds it.
    _dialogManager.Require()->ShowModal<ExportedAlert>(_translator->Message("#fxdExportCompleted"), QStringList{path},
                                                       QFileInfo(path).path(), Action<>());
}

void FdxExportModule::Configure(IoCContainer& container) {
    // One instance serves every export, so the remembered file name carries over from one to the
    // next, while the current actor is cleared at each start.
    container.RegisterSingleton<FdxExportService>();
}

} // namespace Taleon::Editor
