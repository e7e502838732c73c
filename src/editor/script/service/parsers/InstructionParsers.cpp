/*
 * Turns one script line into an editor instruction, or null when the line is not of the parser's
 * kind. Each of the three parsers has LineTokens split off the command word, stores the remaining
 * tokens as string parameters under a name or a position, and builds the instruction from them.
 * Calls and options find their constructor by word in a table of factories, while a choice has a
 * single fixed word. Calls must also be registered, since the registration fills in the defaults
 * before the instruction is made.
 */
#include "editor/script/service/parsers/InstructionParsers.h"

#include "core/util/StringExtensions.h"
#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/parsers/LineTokens.h"
#include "engine/method/CallRegistrations.h"

namespace Taleon::Editor {
namespace {

using CallFactory = CallInstructionParser::Factory;
using OptionFactory = std::function<Ref<IScriptInstruction>(QString, const CallParameters&)>;

template <class T>
CallFactory Call() {
    return [](const CallParameters& parameters) -> Ref<IScriptInstruction> { return New<T>(parameters); };
}

template <class T>
OptionFactory Option() {
    return [](QString itemId, const CallParameters& parameters) -> Ref<IScriptInstruction> {
        return New<T>(std::move(itemId), parameters);
    };
}

// For calls whose first positional value is also a constructor argument of its own; it stays in
// the parameters as well.
template <class T>
CallFactory Preset() {
    return [](const CallParameters& parameters) -> Ref<IScriptInstruction> {
        return New<T>(parameters.GetString(0), parameters);
    };
}

// The keys are matched in the case written. A new call needs an entry here and a registration in
// `_calls`: with either one absent, Parse gives null. The table is built on the first call and
// only read afterwards.
const std::unordered_map<QString, CallFactory>& CallFactories() {
    static const std::unordered_map<QString, CallFactory> FACTORIES = {
        {"background", Call<BackgroundInstruction>()},
        {"callphone", Call<CallPhoneInstruction>()},
        {"camera", Call<CameraInstruction>()},
        {"music", Call<MusicInstruction>()},
        {"ambient", Call<AmbientInstruction>()},
        {"sound", Call<SoundInstruction>()},
        {"label",
         [](const CallParameters& parameters) -> Ref<IScriptInstruction> {
             return New<LabelInstruction>(parameters.GetString(0));
         }},
        {"item", Call<ItemInstruction>()},
        {"youtube", Call<YoutubeInstruction>()},
        {"twitch", Call<TwitchInstruction>()},
        {"effect", Call<EffectInstruction>()},
        {"zoom", Call<ZoomInstruction>()},
        {"relationIf", Call<RelationIfInstruction>()},
        {"bShake", Call<ShakeBackgroundInstruction>()},
        {"saveCutscene", Call<CutsceneInstruction>()},
        {"vibr", Call<VibrInstruction>()},
        {"beep", Call<BeepInstruction>()},
        {"playAnim", Call<PlayAnimInstruction>()},
        {"switchAnim", Call<SwitchAnimInstruction>()},
        {"clothes", Preset<ClothesInstruction>()},
        {"heroClothes", Preset<HeroClothesInstruction>()},
        {"appearance", Preset<AppearanceInstruction>()},
        {"heroAppearance", Preset<HeroAppearanceInstruction>()},
        {"videoSettings", Call<VideoSettingsInstruction>()},
    };
    return FACTORIES;
}

const std::unordered_map<QString, OptionFactory>& OptionFactories() {
    static const std::unordered_map<QString, OptionFactory> FACTORIES = {
        {"itemOption", Option<ItemOptionInstruction>()},
        {"hairOption", Option<HairOptionInstruction>()},
        {"clothesOption", Option<ClothesOptionInstruction>()},
        {"backOption", Option<BackgroundOptionInstruction>()},
        {"actorOption", Option<ActorOptionInstruction>()},
        {"accessoriesOption", Option<AccessoriesOptionInstruction>()},
        {"heroOption", Option<HeroOptionInstruction>()},
        {"characterOption", Option<CharacterOptionInstruction>()},
        {"option", Option<TextOptionInstruction>()},
    };
    return FACTORIES;
}

// Values go in as text whatever they look like: 5 is stored as the string "5".
void Store(CallParameters& parameters, const QString& key, const QString& value) {
    parameters.SetValue(key, ExpressionValue::NewString(value));
}

/// The first text of an option, unless it begins with a named value: that is then stored under its name.
void AddFirstParameter(CallParameters& parameters, const QString& text) {
    // The tokens serve only to detect a leading name. Without one the text is stored whole, blanks
    // included, so an answer of several words stays in one piece; with one, only that first token
    // is kept.
    const std::vector<LineTokens::Token> tokens = LineTokens::Read(text);
    if (!tokens.empty() && tokens.front().IsNamed()) {
        Store(parameters, tokens.front().Name, tokens.front().Value);
    } else {
        Store(parameters, CallParameters::KeyOf(0), text);
    }
}

} // namespace

CallInstructionParser::CallInstructionParser() {
    for (const CallRegistration& registration : CallRegistrations::All()) {
        _calls.insert_or_assign(registration.Name(), registration);
    }
    // Added after the registered calls, so this entry replaces one of the same name. Without an
    // entry, Parse would turn label lines away before reaching their factory.
    _calls.insert_or_assign("label", CallRegistration("label"));
}

Ref<IScriptInstruction> CallInstructionParser::Parse(const QString& line) const {
    const auto command = LineTokens::ReadCommand(StringExtenstions::StripIncompatibleSymbols(line));
    if (!command) {
        return nullptr;
    }
    // The registration is found by the lower-cased word but the factory by the word as written, so
    // "*Music" ends in null even where a registration matches.
    const auto registration = _calls.find(command->Word.toLower());
    if (registration == _calls.end()) {
        return nullptr;
    }
    CallParameters parameters = ParseParameters(command->Rest);
    // Runs after the written values are stored and before the factory, so that the instruction is
    // built from the completed parameters.
    registration->second.FillDefaults(parameters);
    const auto factory = CallFactories().find(command->Word);
    return factory == CallFactories().end() ? nullptr : factory->second(parameters);
}

CallParameters CallInstructionParser::ParseParameters(const QString& text) {
    CallParameters parameters;
    int position = 0;
    for (const LineTokens::Token& token : LineTokens::Read(text)) {
        // The position is the token's place among all tokens, named ones included: an unnamed a, a
        // named x and an unnamed b are stored under the keys of 0, x and 2.
        Store(parameters, token.IsNamed() ? token.Name : CallParameters::KeyOf(position), token.Value);
        ++position;
    }
    return parameters;
}

Ref<IScriptInstruction> ChoiceInstructionParser::Parse(const QString& line) const {
    const auto command = LineTokens::ReadCommand(line);
    if (!command || command->Word != QLatin1String("choice")) {
        return nullptr;
    }
    // The command reader drops the blanks after the word, as the choice's own pattern does.
    const QStringList parts = command->Rest.split(u'|');
    CallParameters parameters;
    // Only the part between the first and the second pipe is read for values, and unnamed tokens
    // in it are dropped. Splitting gives at least one part even for empty text, so front() below
    // has something to return.
    if (parts.size() >= 2) {
        for (const LineTokens::Token& token : LineTokens::Read(parts[1])) {
            if (token.IsNamed()) {
                Store(parameters, token.Name, token.Value);
            }
        }
    }
    return New<ChoiceInstruction>(parts.front(), parameters);
}

Ref<IScriptInstruction> OptionInstructionParser::Parse(const QString& line) const {
    const auto command = LineTokens::ReadCommand(line);
    if (!command) {
        return nullptr;
    }
    const auto factory = OptionFactories().find(command->Word);
    if (factory == OptionFactories().end()) {
        return nullptr;
    }
    const CallParameters parameters = ParseParameters(command->Word, command->Rest);
    // The first text is passed twice: as the item id, or the answer's text for a plain option, and
    // again within the parameters.
    return factory->second(parameters.GetString(0), parameters);
}

// Asks the same table as Parse, so a word counts as an option exactly when there is a factory for
// it. The case must match, and the star is not part of the word.
bool OptionInstructionParser::IsOptionWord(const QString& word) {
    return OptionFactories().contains(word);
}

CallParameters OptionInstructionParser::ParseParameters(const QString& word, const QString& input) {
    CallParameters parameters;
    const qsizetype pipe = input.indexOf(u'|');
    // Without a pipe the whole input is the first text. Input of at most two characters is not
    // split either, even when it holds a pipe.
    if (input.size() <= 2 || pipe < 0) {
        AddFirstParameter(parameters, input);
        return parameters;
    }
    // The writers put " | " between the first text and the values; an author may leave the blank out.
    QString firstText = input.left(pipe);
    // Just one blank goes, the one that belongs to the separator; further blanks before the pipe
    // stay part of the text.
    if (firstText.endsWith(u' ')) {
        firstText.chop(1);
    }
    AddFirstParameter(parameters, firstText);
    LineTokens::Rules rules;
    // Only the plain option hands over names to split; the other option words are read by the
    // default rules.
    if (word == QLatin1String("option")) {
        rules.SplitNames = {"prop", "relation"};
    }
    // Position 0 belongs to the text before the pipe, even when that was stored under a name. In
    // "Go home | price=5 x" the text takes 0, price counts as 1 under its own name, and x gets the
    // key of 2.
    int position = 1;
    for (const LineTokens::Token& token : LineTokens::Read(input.mid(pipe + 1), rules)) {
        Store(parameters, token.IsNamed() ? token.Name : CallParameters::KeyOf(position), token.Value);
        ++position;
    }
    return parameters;
}

} // namespace Taleon::Editor
