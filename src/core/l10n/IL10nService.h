#pragma once

#include "core/events/GameEvent.h"
#include "core/l10n/Lang.h"
#include "core/l10n/Translation.h"
#include "platform/base/Event.h"
#include "platform/base/OrderedMap.h"

namespace Taleon {

/// Placeholder name (written ":name:" in a text) to its replacement, applied in order.
using Substitutions = OrderedMap<QString, QString>;

/// How a label cases its translated text.
enum class StringFormatType { LOCALIZE, CAPITALIZE, LOWERCASE, UPPERCASE };

/// The interface language was set.
class L10nEvent : public GameEvent {
public:
    static constexpr auto LANG_CHANGED = "LangChangedEvent";

    explicit L10nEvent(Taleon::Lang lang) : GameEvent(LANG_CHANGED), Lang(lang) {}

    const Taleon::Lang Lang;
};

/// The localisation service is not of the type that was asked for.
class L10nImplementException : public Exception {
public:
    static constexpr auto MESSAGE = "L10n implementation error, type='%1'";

    explicit L10nImplementException(const std::type_info& type);
};

/// Replaces the "#key" tokens of a text by their translations and fills its placeholders.
/// A key that neither the current nor the default language has stays in the text.
class IL10nService {
public:
    using TextCallback = std::function<void(const QString&)>;

    virtual ~IL10nService() = default;

    virtual Taleon::Lang Lang() const = 0;
    /// Raises `OnLangChanged`, also when the language stays the same.
    virtual void SetLang(Taleon::Lang lang) = 0;
    virtual void SetDefaultLang(Taleon::Lang lang) = 0;
    /// Makes English the current and the default language, silently.
    virtual void Init() = 0;

    virtual QString Message(const QString& text, const Substitutions& substitutions = {}) const = 0;
    virtual QString Gender(const QString& text, TranslationGender gender,
                           const Substitutions& substitutions = {}) const = 0;
    virtual QString Plural(const QString& text, int count, const Substitutions& substitutions = {}) const = 0;
    /// The key is given without "#".
    virtual bool HasTranslation(const QString& key) const = 0;

    void Message(const TextCallback& onResult, const QString& text, const Substitutions& substitutions = {}) const;
    void Gender(const TextCallback& onResult, const QString& text, TranslationGender gender,
                const Substitutions& substitutions = {}) const;
    void Plural(const TextCallback& onResult, const QString& text, int count,
                const Substitutions& substitutions = {}) const;
    void HasTranslation(const std::function<void(bool)>& onResult, const QString& key) const;

    template <class T>
    T& Get() {
        if (auto* self = dynamic_cast<T*>(this)) {
            return *self;
        }
        throw L10nImplementException(typeid(T));
    }

    Event<L10nEvent> OnLangChanged;
};

} // namespace Taleon
