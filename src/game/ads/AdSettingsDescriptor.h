#pragma once

#include "platform/base/Members.h"

namespace Taleon {

/// The outside links that a script's ad instruction of one category may open.
struct UrlGroupDescriptor {
    bool Active = false;
    /// The highest level of a new player.
    int Level = 0;
    QString Category;
    QStringList ExcludeCountries;
    QStringList Urls;

    static constexpr auto FIELDS =
        Fields(FIELD(Active), FIELD(Level), FIELD(Category), FIELD(ExcludeCountries), FIELD(Urls));
};

/// The server's ad switches. Those that end in `En` hold for every interface language but Russian.
struct AdSettingsDescriptor {
    bool InterstitialEnabledRu = false;
    bool RewardedEnabledRu = false;
    bool InterstitialEnabledEn = false;
    bool RewardedEnabledEn = false;
    std::vector<UrlGroupDescriptor> UrlGroups;

    static AdSettingsDescriptor Default() { return {true, true, true, true, {}}; }

    static constexpr auto FIELDS = Fields(FIELD(InterstitialEnabledRu), FIELD(RewardedEnabledRu),
                                          FIELD(InterstitialEnabledEn), FIELD(RewardedEnabledEn), FIELD(UrlGroups));
};

} // namespace Taleon
