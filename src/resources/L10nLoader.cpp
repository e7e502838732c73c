/*
 * Loads one configuration file per language and hands its texts to the translation repository. The
 * language gives the resource name, ResourceService loads and parses the file, and the callback
 * picks the sections of that language. Their entries become one list of translations, each with a
 * key and one or more forms.
 */
#include "resources/L10nLoader.h"

#include "core/config/Configuration.h"
#include "core/l10n/TranslationRepository.h"
#include "core/util/StringExtensions.h"
#include "resources/ResourceService.h"

namespace Taleon {

namespace {

/// Without a `formTag`, an entry's own text is its one form.
void CollectTranslationsFromXml(const Configuration& xml, Lang lang, const QString& configKey, const QString& formTag,
                                std::vector<Translation>& translations) {
    for (const Ref<Configuration>& entry : xml.GetList<Ref<Configuration>>(configKey)) {
        const QString key = entry->GetString("key");
        if (key.isEmpty()) {
            continue;
        }
        const std::vector<QString> forms =
            formTag.isEmpty() ? std::vector{entry->GetString("")} : entry->GetList<QString>(formTag);
        translations.push_back({lang, key, {forms.begin(), forms.end()}});
    }
}

// A message has a single text, while gender and plural entries have a list of forms, kept in the
// order of the file. Repeated keys are all passed on.
std::vector<Translation> LoadLang(const Configuration& xml, Lang lang) {
    std::vector<Translation> translations;
    CollectTranslationsFromXml(xml, lang, "message", {}, translations);
    CollectTranslationsFromXml(xml, lang, "gender", "form", translations);
    CollectTranslationsFromXml(xml, lang, "plural", "form", translations);
    return translations;
}

} // namespace

void L10nLoader::Describe(Injections<L10nLoader>& d) {
    d.Constructor<Ref<TranslationRepository>, Ref<ResourceService>>();
}

L10nLoader::L10nLoader(Ref<TranslationRepository> repository, Ref<ResourceService> resourceService)
    : _repository(std::move(repository)), _resourceService(std::move(resourceService)) {}

void L10nLoader::LoadEmbededLangs() {
    using enum Lang;
    for (const Lang lang : {RU, EN, TR, PL, DE, NL, FI, FR, ES, PT, IT}) {
        LoadEmbededLang("Config/Translation/lang", lang);
    }
}

void L10nLoader::LoadEmbededLang(const QString& name, Lang lang) {
    const QString resourceName = name + StringExtension::Capitalize(LangTypeExtensions::GetName(lang)) + "@embededsync";
    // The loader is also the owner of the request, so the callback, which holds a bare pointer to
    // it, does not run once the loader is destroyed.
    _resourceService->LoadConfiguration(
        resourceName, [this, lang](const Ref<Configuration>& file) { OnLangLoaded(*file, lang); }, this);
}

void L10nLoader::OnLangLoaded(const Configuration& file, Lang lang) {
    // Only sections named after the requested language are taken, each with its own AddTranslation
    // call. A file without one changes nothing.
    for (const Ref<Configuration>& section : file.GetList<Ref<Configuration>>("lang")) {
        if (section->GetString("name") == LangTypeExtensions::GetName(lang)) {
            _repository->AddTranslation(lang, LoadLang(*section, lang));
        }
    }
}

} // namespace Taleon
