#pragma once

#include "editor/script/model/ComparisonOperatorType.h"
#include "platform/base/Members.h"

namespace Taleon::Editor {

/// What a news condition compares of a player.
enum class GameNewsConditionType { LANG, COUNTRY, LEVEL, APP_VERSION, PLATFORM, PAYMENT_POINTS, KEYS, DIAMONDS };
ENUM_TABLE(GameNewsConditionType, LANG, COUNTRY, LEVEL, APP_VERSION, PLATFORM, PAYMENT_POINTS, KEYS, DIAMONDS)

namespace GameNewsConditionTypeExtension {

/// LANG, COUNTRY and PLATFORM: compared as texts, so only equal or not.
bool IsStringType(GameNewsConditionType type);
/// LEVEL, PAYMENT_POINTS, KEYS and DIAMONDS: their values must be 32-bit integers.
bool IsIntType(GameNewsConditionType type);

} // namespace GameNewsConditionTypeExtension

namespace GameNewsConditionTypeUtils {

/// The eight names in value order.
QStringList GetNames();
/// The member of a name in any letter case; LANG for any other text.
GameNewsConditionType TryParse(const QString& value);

} // namespace GameNewsConditionTypeUtils

/// One condition that a reader must meet to be offered a news item. The server applies it, never the editor.
struct NewsCondition {
    GameNewsConditionType ConditionType = GameNewsConditionType::LANG;
    ComparisonOperatorType OperatorsType = ComparisonOperatorType::MORE;
    QString ConditionValue;

    static constexpr auto FIELDS = Fields(FIELD(ConditionType), FIELD(OperatorsType), FIELD(ConditionValue));
};

struct NewsConditions {
    QList<NewsCondition> Conditions;

    static constexpr auto FIELDS = Fields(FIELD(Conditions));
};

/// One news item as it travels to the server. Times are wall-clock readings counted as UTC (`NewsTime`).
struct GameNewsModel {
    int Id = 0;
    int AuthorId = 0;
    int CreationTime = 0;
    int ShowTime = 0;
    QString BannerName;
    QString Title;
    QString Text;
    /// The JSON text of a `NewsConditions` record.
    QString Conditions;

    static constexpr auto FIELDS = Fields(FIELD(Id), FIELD(AuthorId), FIELD(CreationTime), FIELD(ShowTime),
                                          FIELD(BannerName), FIELD(Title), FIELD(Text), FIELD(Conditions));
};

namespace NewsTime {

/// "dd.MM.yyyy HH:mm", the form in which the news tool shows and reads times.
inline constexpr auto FORMAT = "dd.MM.yyyy HH:mm";

/// The wall clock's reading in seconds since 1970, without any time-zone conversion.
int ToSeconds(const QDateTime& wallClock);
/// A stored time as the wall-clock text that was entered for it.
QString ToText(int seconds);
/// The text read exactly in the form above; invalid otherwise.
QDateTime Parse(const QString& text);

} // namespace NewsTime

} // namespace Taleon::Editor
