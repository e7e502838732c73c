#pragma once

#include "platform/base/Ref.h"

#include <optional>

namespace Taleon {

class Configuration;

struct VersionItemConfig {
    int Id = 0;
    QString Description;
};

/// The versions of the script language that this client understands, in ascending order.
class EngineVersionConfig {
public:
    static constexpr auto PATH = "Config/EngineVersion";

    /// Reads the list that is built into the program.
    static Ref<EngineVersionConfig> Load();

    explicit EngineVersionConfig(const Configuration& config);

    const std::vector<VersionItemConfig>& Versions() const { return _versions; }
    /// The newest version. Throws when the list is empty.
    const VersionItemConfig& Current() const;
    std::optional<VersionItemConfig> Find(int id) const;

private:
    std::vector<VersionItemConfig> _versions;
};

} // namespace Taleon
