/*
 * Replaces "#key" tokens in a text by translated forms and then fills the ":name:" placeholders.
 * Message, Gender and Plural differ only in the function that picks a form; Translate applies it
 * to the tokens that SearchTranslation finds, and Substitute finishes the text. Since translation
 * comes first, a "#key" inside a replacement is not translated.
 */
#include "core/l10n/L10nService.h"

#include "core/ioc/Injection.h"
#include "core/logging/LoggerFactory.h"

namespace Taleon {
namespace {

const auto LOG = LoggerFactory::GetLogger("L10nService");

bool IsWordCharacter(QChar character) {
    return character.isLetterOrNumber() || character == u'_';
}

} // namespace

void L10nService::Describe(Injections<L10nService>& d) {
    d.Constructor<Ref<TranslationRepository>>();
}

L10nService::L10nService(Ref<TranslationRepository> translationRepository)
    : _translationRepository(std::move(translationRepository)) {
    Init();
}

void L10nService::Init() {
    _lang = _defaultLang = Lang::EN;
}

void L10nService::SetLang(Taleon::Lang lang) {
    _lang = lang;
    // Raised after _lang is set, so listeners that translate again already get the new language.
    OnLangChanged(L10nEvent(lang));
}

QString L10nService::Message(const QString& text, const Substitutions& substitutions) const {
    return Substitute(Translate(text, [](const Translation& /*entry*/) { return 0; }), substitutions);
}

QString L10nService::Gender(const QString& text, TranslationGender gender, const Substitutions& substitutions) const {
    const auto formOf = [gender](const Translation& entry) {
        if (entry.Forms.isEmpty()) {
            LOG->Warn("No gender translation found for key=" + entry.Key);
        }
        // NONE is -1, which is no valid index, so Translate falls back to the entry's first form.
        return static_cast<int>(gender);
    };
    return Substitute(Translate(text, formOf), substitutions);
}

QString L10nService::Plural(const QString& text, int count, const Substitutions& substitutions) const {
    // The index follows the entry's own language, which matters when the entry came from the
    // default language.
    return Substitute(Translate(text, [count](const Translation& entry) { return entry.PluralIndex(count); }),
                      substitutions);
}

bool L10nService::HasTranslation(const QString& key) const {
    return GetTranslation(key) != nullptr;
}

const Translation* L10nService::GetTranslation(const QString& key) const {
    const Translation* entry = _translationRepository->GetTranslation(_lang, key);
    return entry ? entry : _translationRepository->GetTranslation(_defaultLang, key);
}

QString L10nService::Substitute(QString text, const Substitutions& substitutions) {
    // Each pass works on the result of the one before, so a replacement that contains a later
    // ":name:" is filled as well.
    for (const auto& [name, replacement] : substitutions) {
        text.replace(u':' + name + u':', replacement);
    }
    return RTLFixer::FixRTL(std::move(text));
}

std::vector<L10nService::Token> L10nService::SearchTranslation(const QString& text) const {
    std::vector<Token> tokens;
    for (qsizetype start = text.indexOf(PLACEHOLDER); start >= 0; start = text.indexOf(PLACEHOLDER, start + 1)) {
        const auto keyStart = text.cbegin() + start + 1;
        // The key is the longest run of word characters: "#book2" looks up "book2" and does not
        // fall back to "book".
        const QStringView key(keyStart, std::find_if_not(keyStart, text.cend(), IsWordCharacter));
        if (const Translation* entry = GetTranslation(key.toString())) {
            tokens.push_back({start, entry});
        }
    }
    return tokens;
}

QString L10nService::Translate(const QString& text, const std::function<int(const Translation&)>& formOf) const {
    QString result;
    qsizetype copied = 0;
    for (const auto& [start, entry] : SearchTranslation(text)) {
        const int form = formOf(*entry);
        if (entry->Forms.isEmpty()) {
            // The copied mark stays put, so the token is carried over unchanged with the text
            // after it.
            continue;
        }
        // For "Hi #name!" the token starts at 3: "Hi " and the form are added, copied becomes 3 +
        // 1 + 4 = 8, and the final mid adds "!".
        result += text.mid(copied, start - copied) + entry->Forms.value(form, entry->Message());
        copied = start + 1 + entry->Key.size();
    }
    return result + text.mid(copied);
}

} // namespace Taleon
