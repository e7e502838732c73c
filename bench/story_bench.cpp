// story_bench FILE: parses a script and plays it to the end, always taking the first answer.
// Prints the best of five runs as {"parse_ms":..,"play_ms":..,"lines":..}.

#include "engine/IStoryEngineListener.h"
#include "engine/StoryEngine.h"
#include "engine/expression/ScriptFunctions.h"
#include "engine/method/CallRegistrations.h"
#include "engine/model/ChoiceModel.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/StoryState.h"
#include "platform/storage/Files.h"

#include <cstdio>

namespace Taleon {
namespace {

constexpr int RUNS = 5;

// Answer carries a choice from the engine's callback to Play, which picks it up on its next turn.
// Lines counts ChangeText calls, so it is the number of texts shown, not the number of lines in
// the script.
struct SilentReader final : IStoryEngineListener {
    int Lines = 0;
    bool Finished = false;
    Ref<ChoiceOptionModel> Answer;

    void ChangeActor(const QString&) override {}
    void ChangeText(const QString&) override { ++Lines; }
    void CreateChoice(const Ref<ChoiceModel>& choice, bool) override { Answer = choice->Options.front(); }
    void Finish() override { Finished = true; }
    void ChangeEmotion(const QString&, bool) override {}
    void ChangeLastInstruction(const BaseInstruction*) override {}
};

struct Figures {
    // Starting at infinity lets the first run win the std::min without a special case.
    double ParseMs = std::numeric_limits<double>::infinity();
    double PlayMs = std::numeric_limits<double>::infinity();
    int Lines = 0;
};

double MillisecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Depends on the engine calling Finish, since that alone ends the loop.
void Play(StoryEngine& engine, SilentReader& reader) {
    engine.Run();
    while (!reader.Finished) {
        // The exchange empties Answer before Choose runs, so a choice raised during Choose is kept
        // for the next turn and an old answer is not given twice.
        if (const Ref<ChoiceOptionModel> answer = std::exchange(reader.Answer, nullptr)) {
            engine.Choose(answer->ChoiceStringId, answer->Id);
        } else {
            engine.Next();
        }
    }
}

void MeasureOnce(const QString& script, Figures& best) {
    ParseResult parsed;
    best.ParseMs = std::min(best.ParseMs, MillisecondsOf([&] { parsed = ScriptParser().Parse(script); }));
    if (parsed.Failed()) {
        throw Exception(parsed.ErrorMessage());
    }

    const auto state = New<StoryState>();
    const auto engine = New<StoryEngine>(parsed.Instruction, 0, state);
    const auto reader = New<SilentReader>();
    engine->RegisterCalls(CallRegistrations::All());
    ScriptFunctions::RegisterAll(*engine, state, 0, [](const QString&) { return QStringList(); });
    engine->StoryController = reader;

    best.PlayMs = std::min(best.PlayMs, MillisecondsOf([&] { Play(*engine, *reader); }));
    best.Lines = reader->Lines;
}

} // namespace
} // namespace Taleon

int main(int argc, char** argv) {
    using namespace Taleon;
    if (argc != 2) {
        std::fputs("usage: story_bench FILE\n", stderr);
        return 2;
    }
    try {
        // Read once before the loop, so disk time enters neither figure.
        const QString script = QString::fromUtf8(Files::ReadAll(QString::fromLocal8Bit(argv[1])));
        Figures best;
        for (int run = 0; run < RUNS; ++run) {
            MeasureOnce(script, best);
        }
        std::printf("{\"parse_ms\":%.3f,\"play_ms\":%.3f,\"lines\":%d}\n", best.ParseMs, best.PlayMs, best.Lines);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
