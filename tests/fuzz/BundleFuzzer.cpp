#include "resources/bundles/BundleContents.h"

/// Any bytes, as a bundle file and as a template, are either read or refused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Taleon;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        if (bytes.startsWith('{')) {
            TemplateNode::Parse(bytes);
        } else {
            BundleContents::Read(bytes);
        }
    } catch (const FormatException&) {
    } catch (const JsonException&) {
    }
    return 0;
}
