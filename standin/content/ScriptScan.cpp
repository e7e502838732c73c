/*
 * Collects the products and cutscenes that a script's commands name. ScanScript hands on the lines
 * whose first non-blank character is an asterisk, ScanCommand chooses by the command's name, and
 * ReadParameters maps the values to names. The helpers take values off the front of one shrinking
 * view, so the line it points into must outlive it.
 */
#include "content/ScriptScan.h"

#include "base/Text.h"

#include <sstream>

namespace Taleon::Standin {
namespace {

using Parameters = std::map<std::string, std::string>;

constexpr const char* BLANKS = " \t\r";

void SkipBlanks(std::string_view& rest) {
    // On nothing but blanks the search gives npos, which min turns into the whole length.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(BLANKS)));
}

// The closing parenthesis counts: "(a(b))c" gives 6. An unclosed expression takes the whole rest.
std::size_t ExpressionLength(std::string_view rest) {
    int depth = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        depth += (rest[i] == '(') - (rest[i] == ')');
        if (depth == 0) {
            return i + 1;
        }
    }
    return rest.size();
}

/// Takes a quoted text (without its quotes), a parenthesised expression or a word off the front.
std::string TakeValue(std::string_view& rest) {
    SkipBlanks(rest);
    const bool quoted = rest.starts_with('"') || rest.starts_with('\'');
    // The search starts at 1, so a non-empty rest always shrinks and the loop in ReadParameters
    // ends. For 'Red hat' in quotes end is 8; the token still has its opening quote, 9 characters
    // are removed and the bare text is returned.
    const std::size_t end = quoted                  ? rest.find(rest.front(), 1)
                            : rest.starts_with('(') ? ExpressionLength(rest)
                                                    : rest.find_first_of(" \t\r=|", 1);
    const std::string_view token = rest.substr(0, end);
    rest.remove_prefix(std::min(rest.size(), token.size() + quoted));
    SkipBlanks(rest);
    return std::string(token.substr(quoted));
}

/// Values without a name get the positional names, in order.
Parameters ReadParameters(std::string_view rest, const std::vector<std::string>& positional = {}) {
    Parameters parameters;
    auto nextName = positional.begin();
    while (!rest.empty()) {
        std::string value = TakeValue(rest);
        if (rest.starts_with('=')) {
            rest.remove_prefix(1);
            parameters[Lower(value)] = TakeValue(rest);
        } else if (nextName != positional.end()) {
            // A value already given by name stays, but the positional name is used up: for
            // inventory, "price=5 hat dress 7" drops the 7.
            parameters.emplace(*nextName++, std::move(value));
        }
    }
    return parameters;
}

void AddProduct(ScriptScan& scan, Parameters parameters) {
    if (!parameters["product"].empty()) {
        // A price that is missing or not a number leaves the product without one.
        scan.Products.push_back({parameters["product"], ParseInt(parameters["price"])});
    }
}

void AddCutscene(ScriptScan& scan, Parameters parameters) {
    std::string cutscene = parameters["name"];
    for (const auto& [name, delimiter] : {std::pair{"shown", "^"}, std::pair{"hidden", "_"}}) {
        if (parameters[name].find_first_not_of(BLANKS) != std::string::npos) {
            cutscene += delimiter + parameters[name];
        }
    }
    // Name "A" with shown "x" and hidden "y" gives "A^x_y"; without a group, that text is its own
    // group.
    scan.Cutscenes[parameters["group"].empty() ? cutscene : parameters["group"]].insert(cutscene);
}

void ScanCommand(ScriptScan& scan, std::string_view rest) {
    const std::string command = Lower(TakeValue(rest));
    if (command == "inventory") {
        AddProduct(scan, ReadParameters(rest, {"item", "product", "price", "actor"}));
    } else if (command == "savecutscene") {
        AddCutscene(scan, ReadParameters(rest, {"name", "group", "shown", "hidden"}));
    } else if (const auto bar = rest.find('|'); command.ends_with("option") && bar != std::string_view::npos) {
        // Reads only what follows the first bar; without positional names, just the name=value
        // pairs count.
        AddProduct(scan, ReadParameters(rest.substr(bar + 1)));
    }
}

} // namespace

ScriptScan ScanScript(const std::string& script) {
    ScriptScan scan;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::string_view rest = line;
        SkipBlanks(rest);
        if (rest.starts_with('*')) {
            ScanCommand(scan, rest.substr(1));
        }
    }
    return scan;
}

} // namespace Taleon::Standin
