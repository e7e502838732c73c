/*
 * Stores translations in one hash for each language and looks them up without any fallback between
 * languages.
 */
#include "core/l10n/TranslationRepository.h"

namespace Taleon {

void TranslationCollection::AddTranslations(const std::vector<Translation>& translations) {
    for (const Translation& translation : translations) {
        _translations.insert(translation.Key, translation);
    }
}

const Translation* TranslationCollection::GetTranslation(const QString& key) const {
    const auto found = _translations.constFind(key);
    // Points into the hash itself, which is why an addition can invalidate it.
    return found == _translations.cend() ? nullptr : &*found;
}

void TranslationRepository::AddTranslation(Lang lang, const std::vector<Translation>& translations) {
    // The first addition for a language creates its collection.
    _translations[lang].AddTranslations(translations);
}

const Translation* TranslationRepository::GetTranslation(Lang lang, const QString& key) const {
    // Uses find because operator[] would insert a collection and cannot be called on a const map.
    const auto found = _translations.find(lang);
    return found == _translations.end() ? nullptr : found->second.GetTranslation(key);
}

} // namespace Taleon
