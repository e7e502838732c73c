/*
 * Turns a folder of sources into two result folders, served and packaged. Pack sorts the collected
 * sources by their first folder: plain files are copied, bundles are built, and a catalogue is
 * made from the bundles and the meta sources. The results gather in two maps from relative path to
 * bytes, where a later step replaces an earlier entry of the same path. Write then brings each
 * folder in line with its map.
 */
#include "Packer.h"

#include "Archive.h"
#include "Catalogue.h"
#include "Sources.h"

#include <QFile>
#include <zlib.h>

namespace Taleon::Packer {
namespace {

/// The files that a result folder is to hold.
using Output = std::map<QString, QByteArray>;

// Starts the served versions files only; the packaged one goes without it.
constexpr auto BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// The editor's own bundles: a bundle set of their own, with its own versions file, that only the editor loads.
constexpr auto EDITOR_BUNDLES = "editor/bundles";

/// Lists what the last run wrote, so that nothing but our own stale files is ever removed.
constexpr auto MANIFEST = "/.packed";

QString VersionEntry(const QString& name, const QString& hash, const QByteArray& bytes) {
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.constData()), size_t(bytes.size()));
    return QString("  <assetBundle name=\"%1.bundle\" hash=\"%2\" crc=\"%3\" size=\"%4\"/>\n")
        .arg(name, hash)
        .arg(crc)
        .arg(bytes.size());
}

QByteArray VersionsFile(const QString& entries) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<assetBundles>\n" + entries.toUtf8() + "</assetBundles>\n";
}

// loose/a.txt is served as bundles/a.txt, next to the built bundles, and packaged/a.txt is
// packaged as a.txt. Bundle sources are skipped because AddBundles handles them.
void AddPlainFiles(const FileMap& sources, Output& served, Output& packaged) {
    for (const auto& [path, file] : sources) {
        const QString folder = path.section('/', 0, 0);
        const QString rest = path.section('/', 1);
        if (folder == "packaged") {
            packaged[rest] = ReadFile(file);
        } else if (folder == "loose") {
            served["bundles/" + rest] = ReadFile(file);
        } else if (folder != "bundles" && !path.startsWith(QString(EDITOR_BUNDLES) + '/')) {
            served[path] = ReadFile(file);
        }
    }
}

/// Builds the bundles below `folder` of the served files, with their versions file; the packaged ones go to `packaged`.
void AddBundles(const std::vector<BundleSource>& bundles, const Cache& cache, const QString& folder, Output& served,
                Output* packaged) {
    std::vector<QByteArray> files(bundles.size());
    // Each job fills only its own slot, so no lock is needed and the results keep the order of
    // `bundles`.
    ParallelFor(bundles.size(), [&](size_t index) { files[index] = bundles[index].Build(cache); });

    QString servedVersions;
    QString packagedVersions;
    std::vector<ArchiveEntry> packagedBundles;
    for (size_t i = 0; i < bundles.size(); ++i) {
        const QString& name = bundles[i].Name();
        const QString hash = Hash(files[i]);
        const QString version = VersionEntry(name, hash, files[i]);
        // The hash gives changed content a new path, while the tar below uses the plain name.
        served[folder + '/' + name + '_' + hash + ".bundle"] = files[i];
        servedVersions += version;
        if (packaged && bundles[i].IsPackaged()) {
            packagedBundles.push_back({name + ".bundle", files[i]});
            packagedVersions += version;
        }
    }
    served[folder + "/assetBundlesVersions.xml"] = BYTE_ORDER_MARK + VersionsFile(servedVersions);
    if (packaged) {
        (*packaged)["asset_bundles_versions.xml"] = VersionsFile(packagedVersions);
        (*packaged)["bundles.tar"] = MakeTar(packagedBundles);
    }
}

void Write(const QString& folder, const Output& output) {
    QStringList written;
    for (const auto& [path, bytes] : output) {
        WriteFile(folder + '/' + path, bytes);
        written << path;
    }
    // A first run has no manifest and removes nothing. After a bundle changes, its old hashed name
    // is in the manifest but not in `output`, so the old file goes.
    if (QFile::exists(folder + MANIFEST)) {
        for (const QString& path : QString::fromUtf8(ReadFile(folder + MANIFEST)).split('\n', Qt::SkipEmptyParts)) {
            if (!output.contains(path)) {
                QFile::remove(folder + '/' + path);
            }
        }
    }
    // Written last: if a step above throws, the old manifest still lists the stale files for the
    // next run.
    WriteFile(folder + MANIFEST, written.join('\n').toUtf8());
}

} // namespace

void Pack(const Folders& folders) {
    const Cache cache(folders.Cache);
    const FileMap sources = CollectSources(folders.Source, cache);
    const std::vector<BundleSource> bundles = BundleSource::FindAll(Below(sources, "bundles"));

    Output served;
    Output packaged;
    AddPlainFiles(sources, served, packaged);
    AddBundles(bundles, cache, "bundles", served, &packaged);
    // Null keeps the editor's bundles out of the packaged files, and the catalogue below does not
    // get them either.
    AddBundles(BundleSource::FindAll(Below(sources, EDITOR_BUNDLES)), cache, EDITOR_BUNDLES, served, nullptr);
    for (const auto& [path, bytes] : BuildCatalogue(bundles, Below(sources, "meta"))) {
        served["meta/" + path] = bytes;
    }

    // Neither result folder is touched before this point, so a source that fails to build leaves
    // both as they were.
    Write(folders.Served, served);
    Write(folders.Packaged, packaged);
}

} // namespace Taleon::Packer
