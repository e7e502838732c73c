/*
 * Runs the Python scripts directly below generators, in parallel and through the cache, and merges
 * the files they write with the ordinary sources.
 */
#include "Sources.h"

namespace Taleon::Packer {

FileMap CollectSources(const QString& folder, const Cache& cache) {
    FileMap sources = ListFiles(folder);
    QStringList scripts;
    FileMap shared;
    for (const auto& [name, path] : Below(sources, "generators")) {
        if (name.endsWith(".py") && !name.contains('/')) {
            scripts << path;
        } else {
            // Other files, scripts in subfolders included, are not run, but their common hash is
            // part of each script's key, so changing one changes all the keys.
            shared[name] = path;
        }
        sources.erase("generators/" + name);
    }

    const QString sharedHash = Hash(shared);
    std::vector<FileMap> outputs(scripts.size());
    ParallelFor(outputs.size(), [&](size_t index) {
        const QString& script = scripts.at(qsizetype(index));
        const auto generate = [&](const QString& out) { Run("python3", {"-B", script, out}); };
        outputs[index] = ListFiles(cache.Get("generator " + Hash(ReadFile(script)) + sharedHash, generate));
    });

    for (const FileMap& output : outputs) {
        for (const auto& file : output) {
            // The insert refuses a path that is already taken, by a plain file or by another
            // script.
            if (!sources.insert(file).second) {
                Fail(file.first + " has two sources");
            }
        }
    }
    return sources;
}

} // namespace Taleon::Packer
