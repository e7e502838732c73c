// check_bench [FILE [EARLIER...]]: times the editor's loop check of a chapter, best of five runs, and prints
// {"name":..,"check_ms":..,"findings":..,"earlier_values":..} a line; the chapter follows the EARLIER ones of its book,
// and starts also with the values that they set. Without a file it checks chapters of the shapes that once made it
// slow: a label written many times in one branch with as many jumps to it, routes of labels in branches with many
// jumps into them, and a counter that the check follows as far as the game does.

#include "editor/script/service/validate/EarlierChapters.h"
#include "editor/script/service/validate/ReaderChecks.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/parser/ScriptParser.h"
#include "platform/storage/Files.h"

#include <chrono>
#include <cstdio>

namespace Taleon::Editor {
namespace {

constexpr int RUNS = 5;

QString Labels(int count) {
    return "*if $x == 1\n" + QString("*label a\n").repeated(count) + "*end\n" +
           QString("Hi\n*goto a\n").repeated(count);
}

QString Routes(int routes, int labels, int jumps) {
    QString script;
    for (int route = 0; route < routes; ++route) {
        script += QString("*if $route == %1\n").arg(route);
        for (int label = 0; label < labels; ++label) {
            script += QString("*label r%1l%2\nHi\n").arg(route).arg(label);
        }
        script += "*end\n";
    }
    for (int jump = 0; jump < jumps; ++jump) {
        script += QString("Hi\n*goto r%1l%2\n").arg(jump % routes).arg(jump % labels);
    }
    return script;
}

void Report(const char* name, const QString& script, const QStringList& earlier = {}) {
    const ParseResult parsed = ScriptParser().Parse(script);
    if (!parsed.Instruction) {
        std::printf("{\"name\":\"%s\",\"error\":\"does not parse\"}\n", name);
        return;
    }
    // The values are found anew in each run, as each check finds them.
    std::size_t values = 0;
    double best = std::numeric_limits<double>::infinity();
    std::size_t findings = 0;
    for (int run = 0; run < RUNS; ++run) {
        const auto start = std::chrono::steady_clock::now();
        ValidateResult result;
        const EarlierValues kept = ReadEarlierChapters(script, earlier);
        CheckEndlessJumps(parsed.Instruction, result, kept);
        values = kept.Kept.size();
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        findings = result.Annotations.size();
    }
    std::printf("{\"name\":\"%s\",\"check_ms\":%.2f,\"findings\":%zu,\"earlier_values\":%zu}\n", name, best, findings,
                values);
}

} // namespace
} // namespace Taleon::Editor

int main(int argc, char** argv) {
    using namespace Taleon::Editor;
    if (argc > 1) {
        const auto read = [](const char* path) {
            return QString::fromUtf8(Taleon::Files::ReadAll(QString::fromLocal8Bit(path)));
        };
        QStringList earlier;
        for (int arg = 2; arg < argc; ++arg) {
            earlier.append(read(argv[arg]));
        }
        Report(argv[1], read(argv[1]), earlier);
        return 0;
    }
    Report("labels_250", Labels(250));
    Report("labels_1000", Labels(1000));
    Report("labels_2000", Labels(2000));
    Report("routes_30x10_2000", Routes(30, 10, 2000));
    // A counter that runs out long after the game gives the loop up: the check takes the game's million lines.
    Report("counter_past_the_limit",
           "@author Start.\n*set $i = 0\n*label a\n*set $i = $i + 1\n*if $i < 2000000\n*goto a\n*end\n@author Out.");
    return 0;
}
