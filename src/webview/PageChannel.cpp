#include "webview/PageChannel.h"

namespace Taleon::WebEngine {

void PageChannel::ready() {
    if (OnReady) {
        OnReady();
    }
}

void PageChannel::answer(int id, const QJsonValue& result, const QString& error) {
    if (OnAnswer) {
        OnAnswer(id, result, error);
    }
}

void PageChannel::call(const QString& name, const QJsonValue& arguments) {
    if (OnCall) {
        OnCall(name, arguments);
    }
}

} // namespace Taleon::WebEngine
