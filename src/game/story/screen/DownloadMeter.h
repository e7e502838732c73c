#pragma once

#include "core/l10n/IL10nService.h"
#include "core/l10n/LangUtils.h"
#include "core/util/FileUtils.h"
#include "platform/base/Numbers.h"

namespace Taleon {

/// Turns the bytes of a download into what a loading screen shows.
struct DownloadMeter {
    /// A smaller download is over before its progress could be read.
    static constexpr float MIN_SHOWN_MB = 0.1F;

    bool IsShown() const { return SizeMb >= MIN_SHOWN_MB; }
    float Share(float bytes) const { return SizeUtils::ConvertByteToMbyte(bytes) / SizeMb; }
    Substitutions Placeholders(float bytes, Lang lang) const {
        return {{"current", LangUtils::LocalNumber(lang, Numbers::ToText(SizeUtils::ConvertByteToMbyte(bytes)))},
                {"size", LangUtils::LocalNumber(lang, Numbers::ToText(SizeMb))}};
    }

    float SizeMb = 0;
};

} // namespace Taleon
