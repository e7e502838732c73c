#pragma once

#include "platform/async/Task.h"
#include "platform/json/Json.h"

namespace Taleon {

/// The embedded file "EmojiDataCurrent.json": where the emoji table lies among the packaged assets.
struct EmojiDataCurrent {
    QString Path;

    static constexpr auto FIELDS = Fields(FIELD(Path));
};

/// The emoji table of the editor's picker: for each group, the rich text of its emoji.
namespace SmilesDataUtils {

using Table = OrderedMap<QString, QString>;

/// One emoji of the data from which the table is generated.
struct SmileItem {
    /// One emoji in the table, named by its code.
    static constexpr auto SPRITE_INFO = R"(<link="%1"><sprite name="%1"></link> )";

    QString Category;
    QString Unified;
    OrderedMap<QString, OrderedMap<QString, JsonValue>> Skin_Variations;

    static constexpr auto FIELDS = Fields(FIELD(Category), FIELD(Unified), FIELD(Skin_Variations));
};

/// Reads the file once and shares the table. After a failure the next call tries again.
Task<Ref<Table>> GetSmilesDictionary();
/// Throws when the file is missing.
Ref<Table> SmilesDataFind();
/// Empty when no table is named.
QString GetEmojiDataPath();

} // namespace SmilesDataUtils
} // namespace Taleon
