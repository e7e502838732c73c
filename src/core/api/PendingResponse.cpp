/*
 * Words the error for data that does not have the requested type.
 */
#include "core/api/PendingResponse.h"

#include "core/util/JsonUtils.h"

namespace Taleon {

QString PendingResponse::CastFailure(const QString& typeName) const {
    return "Can't cast  " + JsonUtils::PlainText(Data) + " to target type " + typeName;
}

} // namespace Taleon
