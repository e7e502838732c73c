// Parses, validates and plays arbitrary text, from the start and from a saved line. No input may crash or throw.

#include "engine/IStoryEngineListener.h"
#include "engine/StoryEngine.h"
#include "engine/expression/ScriptFunctions.h"
#include "engine/method/CallRegistrations.h"
#include "engine/model/ChoiceModel.h"
#include "engine/parser/CutscenesParser.h"
#include "engine/parser/ScriptParser.h"
#include "engine/parser/ScriptValidator.h"
#include "engine/state/StoryState.h"

namespace Taleon {
namespace {

constexpr int MAX_MOVES = 200;

/// Stops its engine after `MAX_MOVES`, so that a looping script costs no more than a long one.
struct BoundedReader final : IStoryEngineListener {
    StoryEngine* Engine = nullptr;
    int Moves = 0;
    bool Finished = false;
    Ref<ChoiceOptionModel> Answer;

    void ChangeActor(const QString&) override {}
    void ChangeText(const QString&) override {}
    void ChangeEmotion(const QString&, bool) override {}
    void Finish() override { Finished = true; }
    void CreateChoice(const Ref<ChoiceModel>& choice, bool) override {
        Answer = choice->Options.at(Moves % choice->Options.size());
    }
    void ChangeLastInstruction(const BaseInstruction*) override {
        if (++Moves == MAX_MOVES) {
            Engine->Pause();
        }
    }
};

void Play(const Ref<BlockInstruction>& script, int step) {
    const auto state = New<StoryState>();
    const auto engine = New<StoryEngine>(script, step, state);
    const auto reader = New<BoundedReader>();
    reader->Engine = engine.Get();
    engine->StoryController = reader;
    engine->RegisterCalls({*CallRegistrations::Get("background"), *CallRegistrations::Get("sound")});
    engine->RequireCall("sound").Method([](StoryEngine& caller, const CallParameters&) { caller.Next(); });
    ScriptFunctions::RegisterAll(*engine, state, step, [](const QString& actor) { return QStringList{actor}; });

    engine->Run();
    while (!reader->Finished) {
        const Ref<ChoiceOptionModel> answer = std::exchange(reader->Answer, nullptr);
        try {
            answer ? engine->Choose(answer->ChoiceStringId, answer->Id) : engine->Next();
        } catch (const ArgumentException&) {
            engine->Next(); // "once" called a function that does not exist; that is the answering side's to report.
        }
    }
}

} // namespace
} // namespace Taleon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Taleon;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const Ref<BlockInstruction> script = ScriptParser().Parse(text, std::vector<ChapterVariables>()).Instruction) {
        ScriptValidator::Validate(script);
        CutscenesParser::GetCutscenes(script);
        Play(script, 0);
        Play(script, static_cast<int>(size % (text.count(u'\n') + 2)));
    }
    return 0;
}
