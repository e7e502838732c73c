/*
 * Turns the folders of bundle sources into bundle files. FindAll groups the files by their first
 * folder, and the constructor splits each group into assets and option rules. Build asks the cache
 * for the finished bundle and runs Pack when there is none; Pack cooks the assets, checks the
 * sprites that templates mention and zips the results behind an index.
 */
#include "BundleSource.h"

#include "Archive.h"
#include "Cooker.h"

#include <QRegularExpression>
#include <fnmatch.h>
#include <set>

namespace Taleon::Packer {
namespace {

constexpr int BUNDLE_FORMAT = 1;
// Indexed by the numeric value of SourceKind, so the order here must follow that enumeration.
constexpr std::array KIND_NAMES = {"sprite", "audio", "template", "text"};

Json IndexEntry(const QString& asset, const QString& storedAs, const Json& facts, const Json& options) {
    const QString path = AssetPathOf(asset);
    // The path is lowered but the name keeps its case: "UI/Button.png" gives the path "ui/button"
    // and the name "Button".
    Json entry = {{"path", path.toLower().toStdString()},
                  {"name", path.section('/', -1).toStdString()},
                  {"type", KIND_NAMES.at(size_t(KindOf(asset)))},
                  {"file", storedAs.toStdString()}};
    entry.update(facts);
    for (const char* option : {"pivot", "border"}) {
        if (options.contains(option)) {
            entry[option] = options[option];
        }
    }
    return entry;
}

} // namespace

std::vector<BundleSource> BundleSource::FindAll(const FileMap& files) {
    std::set<QString> names;
    for (const auto& file : files) {
        // A file lying outside a folder yields its own name here, and "notes.txt" is then refused
        // by the constructor because of its dot.
        names.insert(file.first.section('/', 0, 0));
    }
    std::vector<BundleSource> bundles;
    for (const QString& name : names) {
        bundles.push_back(BundleSource(name, Below(files, name)));
    }
    return bundles;
}

BundleSource::BundleSource(const QString& name, const FileMap& files) : _name(name) {
    static const QRegularExpression VALID_NAME("^[a-z0-9_-]+$");
    if (!VALID_NAME.match(name).hasMatch()) {
        Fail("bundles/" + name + " must be a folder named in lower case, without dots");
    }
    for (const auto& [path, file] : files) {
        // "ui/extra.bundle.json" holds options as well, whereas "ui/bundle.json" matches neither
        // test and is an asset.
        if (path == "bundle.json" || path.endsWith(".bundle.json")) {
            const Json options = ReadJson(file);
            // One file that says true is enough; a later false does not undo it.
            _packaged |= options.value("packaged", false);
            _rules.merge_patch(options.value("assets", Json::object()));
        } else {
            _assets[path] = file;
        }
    }
}

Json BundleSource::OptionsOf(const QString& asset) const {
    Json options = Json::object();
    for (const auto& [pattern, rule] : _rules.items()) {
        // With no flags, * also matches slashes, so "*.png" covers "ui/icons/star.png". Where
        // several patterns match, later rules override earlier ones, and a null removes an option.
        if (fnmatch(pattern.c_str(), asset.toUtf8().constData(), 0) == 0) {
            options.merge_patch(rule);
        }
    }
    return options;
}

QByteArray BundleSource::Build(const Cache& cache) const {
    // The key must name everything that Pack's result depends on. _packaged is left out because
    // Pack does not use it.
    const QString key = "bundle, media stored, " + _name + ' ' + Hash(_assets) + Hash(ToBytes(_rules));
    return ReadFile(cache.Get(key, [&](const QString& folder) { WriteFile(folder + "/bundle", Pack(cache)); }) +
                    "/bundle");
}

QByteArray BundleSource::Pack(const Cache& cache) const {
    const std::vector<std::pair<QString, QString>> assets(_assets.begin(), _assets.end());
    std::vector<CookedAsset> cooked(assets.size());
    // Each call writes only its own slot of the presized vector, so no lock is needed and the
    // order does not depend on the threads.
    ParallelFor(assets.size(), [&](size_t index) { cooked[index] = Cook(assets[index].second, cache); });

    Json index = {{"format", BUNDLE_FORMAT}, {"name", _name.toStdString()}, {"assets", Json::array()}};
    // The index keeps the first place in the archive and gets its bytes after the loop, once all
    // stored names are known.
    std::vector<ArchiveEntry> entries = {{"index.json", {}}};
    for (size_t i = 0; i < assets.size(); ++i) {
        const auto& [asset, file] = assets[i];
        if (KindOf(asset) == SourceKind::TEMPLATE) {
            CheckSprites(asset, ReadJson(file));
        }
        entries.push_back({QString::number(i) + '.' + cooked[i].Extension, cooked[i].Bytes});
        index["assets"].push_back(IndexEntry(asset, entries.back().Name, cooked[i].Facts, OptionsOf(asset)));
    }
    entries.front().Bytes = ToBytes(index);
    return MakeZip(entries);
}

void BundleSource::CheckSprites(const QString& asset, const Json& node) const {
    if (const Json sprite = node.value("/image/sprite"_json_pointer, Json()); !sprite.is_null()) {
        // A reference may be any tail of a sprite's path that starts at a folder boundary:
        // "icons/star" finds "ui/icons/star.png", but "star" does not find "bigstar.png". It is
        // tried as written first, because dropping an extension would turn "icon.v2" into "icon".
        const auto isWanted = [&](const auto& candidate) {
            const auto answersTo = [&](const QString& name) {
                return ('/' + AssetPathOf(candidate.first)).endsWith('/' + name, Qt::CaseInsensitive);
            };
            return KindOf(candidate.first) == SourceKind::SPRITE &&
                   (answersTo(TextOf(sprite)) || answersTo(AssetPathOf(TextOf(sprite))));
        };
        if (std::ranges::none_of(_assets, isWanted)) {
            Fail("bundles/" + _name + '/' + asset + ": no sprite " + TextOf(sprite));
        }
    }
    for (const Json& child : node.value("children", Json::array())) {
        CheckSprites(asset, child);
    }
}

} // namespace Taleon::Packer
