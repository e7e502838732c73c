/*
 * Renders script errors as text, such as "[Error 3:5] message", and makes the result of a failed
 * parse: one error and no tree.
 */
#include "engine/parser/ParseResult.h"

namespace Taleon {

QString ErrorMessage::ToString() const {
    return QString("[Error %1:%2] ").arg(Row).arg(Col) + Message;
}

ParseResult ParseResult::CreateFailed(int line, const QString& message) {
    return {.Errors = {{.Row = line, .Message = message}}};
}

QString ParseResult::ErrorMessage() const {
    QStringList lines;
    for (const auto& error : Errors) {
        lines << error.ToString();
    }
    return lines.join(u'\n');
}

} // namespace Taleon
