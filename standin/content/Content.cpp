/*
 * Loads the content folder at construction into descriptors, rules and books, with the overrides
 * laid over them. File looks among the overrides before the disk, and RequireFile turns its empty
 * answer into an exception, which ends construction. The rules load after the descriptors because
 * their offers are appended to the descriptors' packs. The two configuration texts are built on
 * demand under one mutex and then kept.
 */
#include "content/Content.h"

#include "base/Text.h"

#include <pugixml.hpp>

#include <sstream>

namespace Taleon::Standin {
namespace {

constexpr const char* CONFIG_FILE = "server/config.xml";
/// Books that only the editor's work needs: drafts, a translation, old resources.
constexpr const char* EDITOR_SEED_FILE = "server/editor-books.json";
constexpr std::string_view ADDRESS_MARK = "{server}";
constexpr const char* RULE_FILES[] = {"players", "catalog", "store", "rewards"};
constexpr int CHAPTER_IDS_PER_BOOK = 100;

// Compares whole path parts: "a/../b" is refused, while "a..b" passes. A NUL is refused because
// system calls would end the path there.
bool StaysInside(const std::string& path) {
    const std::filesystem::path parts(path);
    return path.find('\0') == std::string::npos && parts.is_relative() &&
           std::count(parts.begin(), parts.end(), "..") == 0;
}

// Walks down one name at a time and creates missing elements: "a.b" sets the text of element b
// inside element a.
void SetConfigValue(pugi::xml_node node, const std::string& dottedKey, const std::string& value) {
    std::istringstream names(dottedKey);
    for (std::string name; std::getline(names, name, '.');) {
        // The name may stand as an attribute so far; it is removed so that the setting is not left
        // in two places.
        node.remove_attribute(name.c_str());
        node = node.child(name.c_str()) ? node.child(name.c_str()) : node.append_child(name.c_str());
    }
    node.text().set(value.c_str());
}

pugi::xml_document ParseConfig(const std::string& xml, const ContentOverrides& overrides) {
    pugi::xml_document document;
    if (!document.load_string(xml.c_str())) {
        throw std::runtime_error(std::string(CONFIG_FILE) + " is not well-formed");
    }
    for (const auto& [key, value] : overrides.Config) {
        SetConfigValue(document.child("config"), key, value);
    }
    return document;
}

} // namespace

Content::Content(ContentSource source, ContentOverrides overrides)
    : _source(std::move(source)), _overrides(std::move(overrides)) {
    _descriptors =
        LoadDescriptors([this](const std::string& name) { return RequireFile("server/descriptors/" + name); });
    LoadRules();
    LoadBooks();
}

std::shared_ptr<const std::string> Content::ConfigXml() const {
    const std::lock_guard lock(_configMutex);
    if (!_configXml) {
        std::ostringstream out;
        // The address goes in last, so an overriding value may hold the mark too. If a step
        // throws, the pointer stays null and the next request builds anew.
        ParseConfig(RequireFile(CONFIG_FILE), _overrides).save(out, "  ");
        _configXml = std::make_shared<const std::string>(WithAddress(std::move(out).str()));
    }
    return _configXml;
}

std::shared_ptr<const std::string> Content::EditorConfigXml() const {
    const std::lock_guard lock(_configMutex);
    if (!_editorConfigXml) {
        _editorConfigXml = std::make_shared<const std::string>(WithAddress(RequireFile("server/editor-config.xml")));
    }
    return _editorConfigXml;
}

std::string Content::DeviceSecret() const {
    return ParseConfig(RequireFile(CONFIG_FILE), _overrides).child("config").child_value("deviceSecret");
}

std::optional<std::string> Content::File(const std::string& path) const {
    if (const auto replaced = _overrides.Files.find(path); replaced != _overrides.Files.end()) {
        return replaced->second;
    }
    if (const auto replaced = _overrides.HexFiles.find(path); replaced != _overrides.HexFiles.end()) {
        // Digits that FromHex rejects make the path count as missing, even if the folder holds
        // such a file.
        return FromHex(replaced->second);
    }
    return StaysInside(path) ? ReadFile(_source.Folder / path) : std::nullopt;
}

std::string Content::RequireFile(const std::string& path) const {
    std::optional<std::string> bytes = File(path);
    if (!bytes) {
        // The content folder's own name stays in the server: the message may reach a client.
        throw std::runtime_error("cannot read the content's " + path);
    }
    return std::move(*bytes);
}

std::string Content::WithAddress(std::string text) const {
    return ReplaceAll(std::move(text), ADDRESS_MARK, _source.BaseUrl);
}

void Content::LoadRules() {
    Json rules = Json::object();
    for (const std::string name : RULE_FILES) {
        // Replaces whole top-level keys, so of two files with the same key the later one wins.
        rules.update(Json::parse(WithAddress(RequireFile("server/" + name + ".json"))));
    }
    for (const Json& patch : _overrides.Rules) {
        // A merge patch goes deeper: objects merge key by key, null removes a key, and an array is
        // replaced whole.
        rules.merge_patch(patch);
    }
    _rules = rules.get<GameRules>();

    for (std::vector<WheelSlot>* slots : {&_rules.Wheel.CoinsSlots, &_rules.Wheel.DiamondsSlots}) {
        for (WheelSlot& slot : *slots) {
            if (slot.AwardType == Prize::WARDROBE && slot.Info.empty()) {
                slot.Info = ToText(_rules.WardrobePrizes);
            }
        }
    }
    for (const OfferRule& offer : _rules.Offers) {
        _descriptors.Packs.push_back({offer.PackId, "offer", offer.Tier, offer.Diamonds, offer.Keys});
    }
}

void Content::LoadBooks() {
    struct Source {
        Json Record;
        std::string Folder;
    };
    // Keyed by id, so a later record replaces an earlier one together with its folder, and the
    // books come out in ascending order whatever order the directory gives.
    std::map<int, Source> sources;
    for (const auto& entry : std::filesystem::directory_iterator(_source.Folder / "books")) {
        const std::string folder = "books/" + entry.path().filename().string() + "/";
        if (const auto text = File(folder + "book.json")) {
            const Json record = Json::parse(*text);
            sources[record.at("id").get<int>()] = {record, folder};
        }
    }
    if (const auto text = File(EDITOR_SEED_FILE)) {
        const Json seed = Json::parse(*text);
        for (const Json& record : seed.value("books", Json::array())) {
            sources[record.at("id").get<int>()] = {record, "server/"};
        }
    }
    for (const Json& patch : _overrides.Books) {
        // An unknown id starts a new record with an empty folder, so its script paths count from
        // the content folder itself.
        sources[patch.at("id").get<int>()].Record.merge_patch(patch);
    }
    for (const auto& [id, source] : sources) {
        PrepareChapters(_books.emplace_back(source.Record.get<Book>()), source.Folder);
    }
}

void Content::PrepareChapters(Book& book, const std::string& folder) const {
    int position = 0;
    for (Chapter& chapter : book.Chapters) {
        ++position;
        // The position counts every chapter in the record's order. In book 7, a third chapter with
        // neither index nor id gets index 3 and id 7 * 100 + 3 = 703.
        chapter.Index = chapter.Index != 0 ? chapter.Index : position;
        chapter.Id = chapter.Id != 0 ? chapter.Id : book.Id * CHAPTER_IDS_PER_BOOK + chapter.Index;
        // Needs the final id. A replaced script wins and its file is not read; with neither, the
        // record's own text stays.
        if (const auto replaced = _overrides.Scripts.find(std::to_string(chapter.Id));
            replaced != _overrides.Scripts.end()) {
            chapter.Text = replaced->second;
        } else if (!chapter.Script.empty()) {
            chapter.Text = RequireFile(folder + chapter.Script);
        }
        chapter.Scan = ScanScript(chapter.Text);
    }
    // Sorted only now, as the positions above follow the record's order; chapters of equal index
    // keep it.
    std::ranges::stable_sort(book.Chapters, {}, &Chapter::Index);
}

} // namespace Taleon::Standin
