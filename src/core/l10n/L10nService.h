#pragma once

#include "core/l10n/IL10nService.h"
#include "core/l10n/TranslationRepository.h"

namespace Taleon {

template <class T>
class Injections;

/// Translates from the `TranslationRepository`; it starts in English.
class L10nService final : public Object, public IL10nService {
public:
    static constexpr QChar PLACEHOLDER = u'#';

    static void Describe(Injections<L10nService>& d);

    explicit L10nService(Ref<TranslationRepository> translationRepository);

    Taleon::Lang Lang() const override { return _lang; }
    void SetLang(Taleon::Lang lang) override;
    Taleon::Lang DefaultLang() const { return _defaultLang; }
    void SetDefaultLang(Taleon::Lang lang) override { _defaultLang = lang; }
    void Init() override;

    using IL10nService::Gender;
    using IL10nService::HasTranslation;
    using IL10nService::Message;
    using IL10nService::Plural;
    QString Message(const QString& text, const Substitutions& substitutions = {}) const override;
    QString Gender(const QString& text, TranslationGender gender,
                   const Substitutions& substitutions = {}) const override;
    QString Plural(const QString& text, int count, const Substitutions& substitutions = {}) const override;
    bool HasTranslation(const QString& key) const override;

    /// From the current language, else from the default one, else null.
    const Translation* GetTranslation(const QString& key) const;
    static QString Substitute(QString text, const Substitutions& substitutions);

private:
    /// A "#key" of a text that has a translation.
    struct Token {
        qsizetype Start;
        const Translation* Entry;
    };

    std::vector<Token> SearchTranslation(const QString& text) const;
    QString Translate(const QString& text, const std::function<int(const Translation&)>& formOf) const;

    Ref<TranslationRepository> _translationRepository;
    Taleon::Lang _lang = Taleon::Lang::UNKNOWN;
    Taleon::Lang _defaultLang = Taleon::Lang::UNKNOWN;
};

namespace RTLFixer {

/// Qt shapes and orders right-to-left text as it draws, so the text stays in logical order.
inline QString FixRTL(QString input) {
    return input;
}

} // namespace RTLFixer
} // namespace Taleon
