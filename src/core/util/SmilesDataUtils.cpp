#include "core/util/SmilesDataUtils.h"

#include "core/util/FileUtils.h"
#include "core/util/JsonUtils.h"
#include "platform/device/Application.h"
#include "platform/storage/Embedded.h"
#include "platform/storage/Files.h"

namespace Taleon::SmilesDataUtils {

Task<Ref<Table>> GetSmilesDictionary() {
    static Ref<Table> table;
    if (!table) {
        table = SmilesDataFind();
    }
    co_return table;
}

Ref<Table> SmilesDataFind() {
    const std::optional<QByteArray> json = FileUtils::LoadBinary(GetEmojiDataPath());
    if (!json) {
        throw Exception(
            "Info-Файл для 'EmojiData' не сгенерирован. Сделайте его сборку в проекте: Taleon/Build EmojiDataInfo");
    }
    return JsonUtils::FromJson<Ref<Table>>(QString::fromUtf8(*json));
}

QString GetEmojiDataPath() {
    const std::optional<QString> asset = Embedded::Find("EmojiDataCurrent", {"json"});
    const QString path = asset ? JsonRules::FromText<EmojiDataCurrent>(Files::ReadAll(*asset)).Path : QString();
    return path.isEmpty() ? path : QDir(Application::PackagedAssetsPath()).filePath(path);
}

} // namespace Taleon::SmilesDataUtils
