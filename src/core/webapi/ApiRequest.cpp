/*
 * Starts the builder for a request to the given path.
 */
#include "core/webapi/ApiRequest.h"

namespace Taleon::WebApi {

ApiRequest::Builder ApiRequest::Create(QString path) {
    return Builder(std::move(path));
}

} // namespace Taleon::WebApi
