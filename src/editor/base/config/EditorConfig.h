#pragma once

#include "core/ioc/Injection.h"
#include "platform/async/Task.h"

namespace Taleon {
class ApiClient;
class Configuration;
class EngineVersionConfig;
} // namespace Taleon

namespace Taleon::Editor {

/// The editor's own configuration, apart from the game's: its API, the servers of its bundles and the game's, and the
/// meta descriptors. Every value is read from the tree when asked, so it follows a merge.
class EditorConfig : public Object {
public:
    static void Describe(Injections<EditorConfig>& d);

    explicit EditorConfig(Ref<ApiClient> apiClient);

    /// Takes the tree and loads the list of script versions, which throws when it is not built in.
    void Init(Ref<Configuration> root);
    /// Each top-level key of `config` replaces the tree's.
    void Merge(const Configuration& config);
    bool IsInitialized() const { return bool(_root); }

    QString ApiUrl() const;
    QString ResourcesUrl() const;
    QString ResourcesMirrorUrl() const;
    QString EditorResourcesUrl() const;
    QString EditorResourcesMirrorUrl() const;
    QString AppTypeId() const;
    bool IsProduction() const;
    QString Version() const;
    QString Build() const;
    QString Stage() const;
    /// The launch option `--config-url` wins over the tree.
    QString ConfigUrl() const;

    QString EditorBundlesUrl() const;
    QString EditorBundlesMirrorUrl() const;
    QString GameBundlesUrl() const;
    QString GameBundlesMirrorUrl() const;
    QString MetaDescriptorsUrl() const;
    QString MetaDescriptorsMirrorUrl() const;
    /// The geocoding and the machine-translation services of the glossary check; empty where none is configured.
    QString GeocodeUrl() const;
    QString MachineTranslationUrl() const;
    /// The bundle generation built for this runtime.
    QString BundlesEngineVersion();
    static QString BundlesDir();
    const Ref<EngineVersionConfig>& EngineVersion() const { return _engineVersion; }

    /// Which of the two servers of the game's bundles has the file: the main one, else the mirror, else "".
    Task<QString> GetResourceUrl(QString resource);

private:
    QString Value(const QString& key, const QString& fallback = {}) const;
    QString Versioned(const QString& server) const;

    Ref<ApiClient> _apiClient;
    Ref<Configuration> _root;
    Ref<EngineVersionConfig> _engineVersion;
    QString _bundlesEngineVersion;
};

} // namespace Taleon::Editor
