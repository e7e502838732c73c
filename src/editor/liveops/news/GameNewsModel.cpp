/*
 * Classifies news conditions, converts their type names to and from text, and converts times
 * between seconds and text in one fixed format.
 */
#include "editor/liveops/news/GameNewsModel.h"

#include "core/util/TimeUtils.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace Taleon::Editor {

bool GameNewsConditionTypeExtension::IsStringType(GameNewsConditionType type) {
    // APP_VERSION belongs neither here nor in IsIntType, so one test is not the negation of the
    // other.
    return type == GameNewsConditionType::LANG || type == GameNewsConditionType::COUNTRY ||
           type == GameNewsConditionType::PLATFORM;
}

bool GameNewsConditionTypeExtension::IsIntType(GameNewsConditionType type) {
    return type == GameNewsConditionType::LEVEL || type == GameNewsConditionType::PAYMENT_POINTS ||
           type == GameNewsConditionType::KEYS || type == GameNewsConditionType::DIAMONDS;
}

QStringList GameNewsConditionTypeUtils::GetNames() {
    QStringList names;
    for (const GameNewsConditionType type : EnumValues<GameNewsConditionType>()) {
        names.append(EnumName(type));
    }
    return names;
}

GameNewsConditionType GameNewsConditionTypeUtils::TryParse(const QString& value) {
    // "level" becomes LEVEL and matches; an empty or unknown text gives LANG, which a caller
    // cannot tell from a real LANG.
    return ParseEnum<GameNewsConditionType>(value.toUpper(), Qt::CaseSensitive).value_or(GameNewsConditionType::LANG);
}

int NewsTime::ToSeconds(const QDateTime& wallClock) {
    return DateTimeExtension::Timestamp(wallClock);
}

QString NewsTime::ToText(int seconds) {
    return QLocale::c().toString(TimeUtils::FromTimestamp(seconds), QString::fromLatin1(FORMAT));
}

QDateTime NewsTime::Parse(const QString& text) {
    QDateTime parsed = QLocale::c().toDateTime(text, QString::fromLatin1(FORMAT));
    // Qt reads "1.2.2027" for "dd.MM.yyyy" too; the form asks for two digits.
    if (parsed.isValid() && QLocale::c().toString(parsed, QString::fromLatin1(FORMAT)) != text) {
        // "1.2.2027 10:00" parses, but is written back as "01.02.2027 10:00"; the texts differ, so
        // the result is an invalid date.
        return {};
    }
    return parsed;
}

} // namespace Taleon::Editor
