/*
 * Joins the underscore-separated words of a name, each capitalised and otherwise lowercased; empty
 * words add nothing.
 */
#include "editor/characters/ui/common/PresetItemTabs.h"

namespace Taleon::Editor {

QString UpperCamel(const QString& memberName) {
    QString camel;
    for (const QString& word : memberName.split(u'_')) {
        camel += word.left(1).toUpper() + word.mid(1).toLower();
    }
    return camel;
}

} // namespace Taleon::Editor
