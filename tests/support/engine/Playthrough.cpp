/*
 * Plays a script through the story engine without a screen and records what a reader would see as
 * lines of text. The constructor parses the script, makes the transcript the engine's listener,
 * saves variables and choices into State, and gives each registered call a method that only notes
 * its name. Run must come first; Tap and Choose then move the story on, and each returns just the
 * lines added since the last one. ProblemLog separately collects logged warnings and worse.
 */
#include "support/engine/Playthrough.h"

#include "core/logging/LogRouter.h"
#include "engine/expression/ScriptFunctions.h"
#include "engine/method/CallRegistrations.h"
#include "engine/parser/ScriptParser.h"

namespace Taleon {

struct ProblemLog::Tap final : LogTarget {
    QStringList Messages;

    void Write(const LogEvent& event, const OrderedMap<QString, QString>&) override {
        if (event.Level >= LogLevel::WARN) {
            Messages << event.Message;
        }
    }
};

ProblemLog::ProblemLog() : _tap(std::make_shared<Tap>()) {
    LogRouter::Instance().AddTap(_tap);
}

QStringList ProblemLog::Messages() const {
    return _tap->Messages;
}

// A speaker is kept until the next text and used once: actor "Ann" and the texts "Hi" and "Bye"
// give "Ann: Hi" and "Bye".
struct Playthrough::Transcript final : IStoryEngineListener {
    QStringList Shown;
    QString Speaker;
    Ref<ChoiceModel> Choice;
    bool Finished = false;

    void ChangeActor(const QString& actor) override { Speaker = actor + ": "; }
    void ChangeText(const QString& text) override { Shown << std::exchange(Speaker, {}) + text; }
    void ChangeEmotion(const QString& emotion, bool) override { Shown << "(" + emotion + ")"; }
    // A new instruction ends the old choice, so Choice is set only while one awaits an answer.
    // This has to arrive before CreateChoice, or it would wipe the new choice.
    void ChangeLastInstruction(const BaseInstruction*) override { Choice = nullptr; }
    void Finish() override {
        Shown << "END";
        Finished = true;
    }
    void CreateChoice(const Ref<ChoiceModel>& choice, bool) override {
        QStringList options;
        for (const Ref<ChoiceOptionModel>& option : choice->Options) {
            options << option->Text;
        }
        // A question "Go?" with two options reads "? Go? [Yes, No]".
        Shown << "? " + choice->Text + " [" + options.join(", ") + "]";
        Choice = choice;
    }

    QStringList Take() { return std::exchange(Shown, {}); }
};

// Throws when the script does not parse. The engine's callbacks capture this object, so it must
// stay where it was built.
Playthrough::Playthrough(const QString& script, int step, Ref<StoryState> state, Paces paces)
    : State(std::move(state)), _transcript(New<Transcript>()) {
    const ParseResult parsed = ScriptParser().Parse(script);
    if (parsed.Failed()) {
        throw Exception(parsed.ErrorMessage());
    }
    Engine = New<StoryEngine>(parsed.Instruction, step, State);
    Engine->StoryController = _transcript;
    Engine->SaveVariable = [this](const QString& name, const QString& value) {
        State->ChangeEntry(State->Variables, name, value.toStdString());
    };
    Engine->SaveChoice = [this](const QString& id, const QString& answer) {
        State->ChangeEntry(State->Choices, id, answer);
    };
    ScriptFunctions::RegisterAll(*Engine, State, 7, [](const QString& actor) { return QStringList{actor + "Coat"}; });

    Engine->RegisterCalls(CallRegistrations::All());
    for (const CallRegistration& call : CallRegistrations::All()) {
        // The registration is captured by reference, so the list from All must outlive the engine.
        Engine->RequireCall(call.Name())
            .Method([this, &call, paces](StoryEngine& engine, const CallParameters& parameters) {
                // Without `paces` every call goes on at once. A BY_ITSELF call leaves no trace and
                // does not advance unless the engine goes on by itself; an AFTER_THE_READER call
                // is noted and then waits for a Tap.
                const Pace pace = paces ? paces(call.Name(), parameters) : Pace::AT_ONCE;
                if (pace == Pace::BY_ITSELF && !engine.GoesOnByItself()) {
                    return;
                }
                // Noted before Next, which may already show the lines that follow.
                _transcript->Shown << "*" + call.Name();
                // A picture that plays by itself takes no time here: it goes on at once.
                if (pace != Pace::AFTER_THE_READER) {
                    engine.Next();
                }
            });
    }
}

Playthrough::~Playthrough() {
    Engine->Unbind();
}

QStringList Playthrough::Run() {
    Engine->Run();
    return _transcript->Take();
}

QStringList Playthrough::Tap() {
    Engine->Next();
    return _transcript->Take();
}

// Takes the option's Id, not its position, and needs a waiting choice.
QStringList Playthrough::Choose(int optionId) {
    Engine->Choose(QString(Choice()->ChoiceId), optionId);
    return _transcript->Take();
}

// Answers are positions among the options, used in order; once they run out, the first option is
// taken. With {1}, the first choice gets its second option and later ones their first. The limit
// on lines stops a story that goes round in circles, so check Finished afterwards.
QStringList Playthrough::ReadAll(QList<int> answers) {
    constexpr int MAX_SHOWN = 10'000;
    QStringList shown = Run();
    while (!Finished() && shown.size() < MAX_SHOWN) {
        shown += Choice() ? Choose(Choice()->Options.at(answers.isEmpty() ? 0 : answers.takeFirst())->Id) : Tap();
    }
    return shown;
}

bool Playthrough::Finished() const {
    return _transcript->Finished;
}

Ref<ChoiceModel> Playthrough::Choice() const {
    return _transcript->Choice;
}

} // namespace Taleon
