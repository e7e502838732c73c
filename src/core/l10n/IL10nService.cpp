/*
 * Implements the callback variants of the localisation calls on top of the virtual ones that
 * return a value. The callback runs synchronously, before the call returns, and on the caller's
 * thread.
 */
#include "core/l10n/IL10nService.h"

#include "platform/base/TypeName.h"

namespace Taleon {

L10nImplementException::L10nImplementException(const std::type_info& type)
    : Exception(QString(MESSAGE).arg(TypeNameOf(type))) {}

void IL10nService::Message(const TextCallback& onResult, const QString& text,
                           const Substitutions& substitutions) const {
    onResult(Message(text, substitutions));
}

void IL10nService::Gender(const TextCallback& onResult, const QString& text, TranslationGender gender,
                          const Substitutions& substitutions) const {
    onResult(Gender(text, gender, substitutions));
}

void IL10nService::Plural(const TextCallback& onResult, const QString& text, int count,
                          const Substitutions& substitutions) const {
    // A null callback is accepted here and skips the translation too; the other variants need a
    // callable one.
    if (onResult) {
        onResult(Plural(text, count, substitutions));
    }
}

void IL10nService::HasTranslation(const std::function<void(bool)>& onResult, const QString& key) const {
    onResult(HasTranslation(key));
}

} // namespace Taleon
