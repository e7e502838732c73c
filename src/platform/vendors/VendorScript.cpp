/*
 * Opens the file anew at each call, so that an edit made outside the running program shows at the
 * next Get.
 */
#include "platform/vendors/VendorScript.h"

#include "platform/storage/KeyValueFile.h"

namespace Taleon {

QString VendorScript::Get(const QString& key) {
    return KeyValueFile(FILE_NAME).Get(key).value_or(QString());
}

void VendorScript::Set(const QString& key, const QString& value) {
    KeyValueFile(FILE_NAME).Set(key, value);
}

} // namespace Taleon
