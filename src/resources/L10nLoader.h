#pragma once

#include "core/ioc/Injection.h"
#include "core/l10n/Lang.h"

namespace Taleon {

class Configuration;
class ResourceService;
class TranslationRepository;

/// Fills the translation repository from the translation files of the pack "embededsync".
/// A file that cannot be read is logged and leaves its language as it was.
class L10nLoader : public Object {
public:
    static void Describe(Injections<L10nLoader>& d);

    L10nLoader(Ref<TranslationRepository> repository, Ref<ResourceService> resourceService);

    /// The game's texts, in every language that has them.
    void LoadEmbededLangs();
    /// `name` is the resource name up to the language: "Config/Translation/lang".
    void LoadEmbededLang(const QString& name, Lang lang);

private:
    void OnLangLoaded(const Configuration& file, Lang lang);

    Ref<TranslationRepository> _repository;
    Ref<ResourceService> _resourceService;
};

} // namespace Taleon
