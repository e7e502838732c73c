#pragma once

#include "core/l10n/Translation.h"

namespace Taleon {

/// The translations of one language by key. A later translation of a key replaces the earlier.
class TranslationCollection {
public:
    void AddTranslations(const std::vector<Translation>& translations);
    /// Null when there is none; valid until the next addition.
    const Translation* GetTranslation(const QString& key) const;

private:
    QHash<QString, Translation> _translations;
};

/// All loaded translations, by language. It only grows.
class TranslationRepository {
public:
    void AddTranslation(Lang lang, const std::vector<Translation>& translations);
    /// Null when there is none; valid until the next addition.
    const Translation* GetTranslation(Lang lang, const QString& key) const;

private:
    std::map<Lang, TranslationCollection> _translations;
};

} // namespace Taleon
