/*
 * Produces the XML asset catalogue by adding entries from bundle options to hand-written
 * documents. BuildCatalogue walks the assets of each bundle and passes those with a "catalogue"
 * option to Documents::Add, which picks a document by type and appends an element. Documents loads
 * each file on first use and keeps it in memory until Save turns them all into bytes.
 */
#include "Catalogue.h"

#include "Cooker.h"

#include <pugixml.hpp>
#include <sstream>

namespace Taleon::Packer {
namespace {

// Where one type is listed: the file below "assets" without its ".xml", the list element inside
// "config", and the element name of an entry. MUSIC, for example, goes to "assets/music.xml" as
// config/assets/asset.
struct Table {
    const char* File;
    const char* List = "assets";
    const char* Item = "asset";
};

// Keys are in upper case because Add raises the type before looking it up. FALLBACK_TYPE must stay
// among them, or an unknown type would make TABLES.at throw.
const std::map<QString, Table> TABLES = {
    {"BACKGROUND", {"background"}},
    {"BACKGROUNDANIM", {"backgroundAnim"}},
    {"BACKGROUNDSLIMANIM", {"backgroundSlimAnim"}},
    {"UNIBACK", {"uniBackground"}},
    {"ITEM", {"item"}},
    {"INSTAGRAM", {"instagram"}},
    {"MUSIC", {"music"}},
    {"AMBIENT", {"ambient"}},
    {"SOUND", {"sound"}},
    {"EFFECT", {"effect"}},
    {"PROPERTIES", {"properties/properties", "properties", "property"}},
    {"ENDEPISODE", {"endEpisode"}},
    {"GAMENEWS", {"gameNewsBanners", "banners", "banner"}},
    {"PRERENDER", {"prerender"}},
    {"VIDBACK", {"vidBackgrounds"}},
};

/// Where the kinds without a file of their own are listed.
constexpr auto FALLBACK_TYPE = "ITEM";

constexpr std::array LANGUAGES = {"RU", "EN", "TR", "PL", "DE", "NL", "FI", "FR",
                                  "ES", "PT", "IT", "CZ", "LV", "AR", "IN"};

/// The catalogue's XML documents while entries are added to them.
class Documents {
public:
    // Opens every table and language up front, so that Save returns a document for each even when
    // no bundle adds to it. The map of hand-written files is kept by reference and must outlive
    // this object.
    explicit Documents(const FileMap& handWritten) : _handWritten(handWritten) {
        for (const auto& entry : TABLES) {
            ListOf(entry.second);
        }
        for (const char* language : LANGUAGES) {
            TitlesOf(language);
        }
    }

    void Add(const QString& bundle, const QString& asset, const Json& options) {
        const QString type = TextOf(options.at("type")).toUpper();
        const Table& table = TABLES.at(TABLES.contains(type) ? type : FALLBACK_TYPE);
        Json attributes = {{"id", AssetPathOf(asset).section('/', -1).toStdString()},
                           {"path", AssetPathOf(asset).toStdString()},
                           {"bundles", bundle.toStdString()}};
        // Options win over the defaults above, so an entry can set its own "id". The titles are an
        // object rather than text and must go before Append.
        attributes.update(options);
        attributes.erase("titles");
        Append(ListOf(table), table.Item, attributes);
        if (type == "PROPERTIES") {
            AddTitles(options.at("name"), options.value("titles", Json::object()));
        }
    }

    std::map<QString, QByteArray> Save() const {
        std::map<QString, QByteArray> files;
        for (const auto& [path, document] : _documents) {
            std::ostringstream text;
            document.save(text, "  ");
            files[path] = QByteArray::fromStdString(text.str());
        }
        return files;
    }

private:
    static void Append(pugi::xml_node list, const char* item, const Json& attributes) {
        pugi::xml_node element = list.append_child(item);
        for (const auto& [key, value] : attributes.items()) {
            // Values have to be JSON strings; a number or a boolean throws here, and
            // BuildCatalogue reports it with the asset's path.
            element.append_attribute(key.c_str()) = value.get<std::string>().c_str();
        }
    }

    static pugi::xml_node Ensure(pugi::xml_node parent, const char* name) {
        return parent.child(name) ? parent.child(name) : parent.append_child(name);
    }

    void AddTitles(const Json& name, const Json& titles) {
        if (titles.empty()) {
            return;
        }
        for (const char* language : LANGUAGES) {
            // A missing language falls back to the English title, then to the name. Titles with
            // only "EN": "Key" put "Key" in all languages; with only "RU", the others show the
            // name.
            Append(TitlesOf(language), "property",
                   {{"name", name}, {"title", titles.value(language, titles.value("EN", name))}});
        }
    }

    pugi::xml_node ListOf(const Table& table) { return ListIn(table.File, table.List); }
    pugi::xml_node TitlesOf(const QString& language) {
        return ListIn("properties/propTranslate" + language, "properties");
    }

    pugi::xml_node ListIn(const QString& file, const char* list) {
        const QString path = "assets/" + file + ".xml";
        // Only the first request for a path loads the hand-written file; later ones must find the
        // document with the entries added so far. The map builds each xml_document in place, as it
        // cannot be copied, and never moves it, so nodes stay valid.
        const auto [entry, isNew] = _documents.try_emplace(path);
        if (isNew && _handWritten.contains(path)) {
            const pugi::xml_parse_result result =
                entry->second.load_string(ReadFile(_handWritten.at(path)).constData());
            if (!result) {
                Fail("meta/" + path + ": " + result.description());
            }
        }
        // Existing elements are reused, which puts new entries after the hand-written ones in the
        // same list.
        return Ensure(Ensure(entry->second, "config"), list);
    }

    const FileMap& _handWritten;
    std::map<QString, pugi::xml_document> _documents;
};

} // namespace

std::map<QString, QByteArray> BuildCatalogue(const std::vector<BundleSource>& bundles, const FileMap& handWritten) {
    Documents documents(handWritten);
    for (const BundleSource& bundle : bundles) {
        for (const auto& [asset, file] : bundle.Assets()) {
            // Catches JSON errors, such as a missing "type", to name the asset at fault.
            try {
                if (const Json options = bundle.OptionsOf(asset); options.contains("catalogue")) {
                    documents.Add(bundle.Name(), asset, options["catalogue"]);
                }
            } catch (const Json::exception& error) {
                Fail("bad catalogue entry for bundles/" + bundle.Name() + '/' + asset + ": " + error.what());
            }
        }
    }
    return documents.Save();
}

} // namespace Taleon::Packer
