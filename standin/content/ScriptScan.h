#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Taleon::Standin {

/// Cutscene strings by group name.
using CutsceneMap = std::map<std::string, std::set<std::string>>;

/// A paid answer or wardrobe item that a script names.
struct ScriptProduct {
    std::string Name;
    /// Nothing when the script computes the price.
    std::optional<int> Price;
};

/// What the server needs to know of a script. It is read line by line, so conditional branches count too.
struct ScriptScan {
    std::vector<ScriptProduct> Products;
    CutsceneMap Cutscenes;
};

ScriptScan ScanScript(const std::string& script);

} // namespace Taleon::Standin
