/*
 * Checks the sample books against the packed content: that scripts parse and name existing things,
 * that one tour chapter covers the commands and kinds of choice, and that catalogue entries,
 * character items and covers are packed. Scripts are not played. NameCheck walks their
 * instructions and uses an engine just to work out arguments, so functions and variables that
 * those arguments need have to be set up before the walk.
 */
#include "content/PackedContent.h"
#include "engine/StoryEngine.h"
#include "engine/expression/ScriptFunctions.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "engine/parser/ScriptParser.h"
#include "engine/state/StoryState.h"

#include <gtest/gtest.h>

namespace Taleon {
namespace {

const PackedContent& Content() {
    return PackedContent::Get();
}

/// Fails the test for each asset, actor or preset that a script names and the content lacks.
class NameCheck {
public:
    // Copies the cast but keeps a reference to the engine, which has to outlive the check.
    NameCheck(const nlohmann::json& book, const StoryEngine& engine) : _engine(engine) {
        for (const auto& character : book["characters"]) {
            _cast[TextOf(character["name"])] = character;
        }
    }

    void operator()(BaseInstruction& instruction) const {
        SCOPED_TRACE("line " + std::to_string(instruction.Line));
        if (const auto* call = instruction.As<CallInstruction>()) {
            CheckCall(*call);
        }
        if (const auto* option = instruction.As<ChoiceOptionInstruction>()) {
            CheckOption(*option);
        }
        const auto* text = instruction.As<TextInstruction>();
        // These two speak without being characters of the book, so the cast is not asked for them.
        if (text && text->Actor != "author" && text->Actor != "think") {
            ExpectActor(text->Actor);
        }
    }

private:
    // An assertion that fails here leaves this method alone; the walk goes on with the next
    // instruction.
    void CheckCall(const CallInstruction& call) const {
        const CallRegistration* command = CallRegistrations::Get(call.Method);
        ASSERT_TRUE(command) << qPrintable(call.Method);
        // The arguments are evaluated, so a computed name is checked by its result and not by its
        // expression.
        const CallParameters values = CallRegistrations::BuildParams(call, _engine);
        for (const CallParam& param : command->Params()) {
            const QString value = values.GetString(param.Name);
            // toInt gives 0 for a text that is no number, so "forest" goes on to be checked and
            // "12" is skipped.
            const bool isNumber = value.toInt() != 0;
            if (!param.IsContent() || value.isEmpty() || value == "off" || isNumber) {
                continue;
            }
            // Tested first, so that a parameter called "actor" is looked up in the cast whatever
            // its content type.
            if (param.ContentType == ParamContentType::ACTOR || param.Name == "actor") {
                ExpectActor(value);
            } else if (param.ContentType == ParamContentType::PROPERTY) {
                // A property is shown by an asset named after it: "key" needs "propKey".
                ExpectAsset("prop" + value.left(1).toUpper() + value.mid(1));
            } else if (param.IsAsset()) {
                ExpectAsset(value);
            } else {
                // What is left names a preset of the actor given in the same call, or of the hero
                // when the call gives none.
                ExpectPreset(values.GetString("actor"), value);
            }
        }
    }

    // What an option's text means depends on its type: an asset id for items and backgrounds,
    // plain words for TEXT, and a preset's name for the rest. A CHARACTER option is checked by its
    // appearance and its clothes instead, and both have to exist.
    void CheckOption(const ChoiceOptionInstruction& option) const {
        const QString actor = option.GetActor(_engine);
        if (option.Type == ChoiceType::ITEM || option.Type == ChoiceType::BACKGROUND) {
            ExpectAsset(option.Text);
        } else if (option.Type == ChoiceType::CHARACTER) {
            ExpectPreset(actor, option.GetAppearance(_engine));
            ExpectPreset(actor, option.GetClothes(_engine));
        } else if (option.Type != ChoiceType::TEXT) {
            ExpectPreset(actor, option.Text);
        }
    }

    static void ExpectAsset(const QString& id) { EXPECT_TRUE(Content().CanLoad(id)) << qPrintable(id); }
    void ExpectActor(const QString& actor) const { EXPECT_TRUE(_cast.contains(actor)) << qPrintable(actor); }

    void ExpectPreset(const QString& actor, const QString& name) const {
        // An empty actor stands for the hero. An unknown one gives a null value, which the next
        // line reports.
        const nlohmann::json character = _cast.value(actor.isEmpty() ? "hero" : actor);
        ASSERT_TRUE(character.is_object()) << qPrintable(actor);
        // For a character of this type any preset name passes.
        if (character["characterType"] == "CUSTOM") {
            return;
        }
        const auto named = [&](const nlohmann::json& preset) { return TextOf(preset["name"]) == name; };
        // One match in either list is enough, so the name of some clothes also passes where an
        // appearance is meant.
        EXPECT_TRUE(std::ranges::any_of(character["appearances"], named) ||
                    std::ranges::any_of(character["clothes"], named))
            << qPrintable(name);
    }

    const StoryEngine& _engine;
    QMap<QString, nlohmann::json> _cast;
};

TEST(SampleBooks, EveryScriptIsValidAndNamesOnlyWhatExists) {
    // Without books the loop below would pass with nothing checked.
    ASSERT_FALSE(Content().Books.isEmpty());
    for (const auto& [name, book] : Content().Books.asKeyValueRange()) {
        for (const auto& chapter : book["chapters"]) {
            SCOPED_TRACE(name.toStdString() + "/" + chapter["script"].get<std::string>());
            const ParseResult result = ScriptParser().ParseAndValidate(PackedContent::Script(name, chapter));
            // Ends the whole test, so scripts after the first invalid one are not looked at. Names
            // that are missing, in contrast, are all gathered in one run.
            ASSERT_FALSE(result.Failed()) << qPrintable(result.ErrorMessage());
            const auto engine = New<StoryEngine>(result.Instruction);
            ScriptFunctions::RegisterAll(*engine, New<StoryState>(), 0, {});
            // The tour computes an argument from a variable that only a real reading would have set.
            engine->SetVarValue("tours", ExpressionValue::NewInt(0));
            // The temporary check lives until the walk returns, and the engine is unbound after
            // that.
            result.Instruction->Walk(NameCheck(book, *engine));
            engine->Unbind();
        }
    }
}

// Reads the first chapter of "backstage" alone. A newly registered command fails here until that
// chapter calls it.
TEST(SampleBooks, TheTourUsesEveryCommandAndEveryKindOfChoice) {
    QSet<QString> commands;
    std::set<ChoiceType> choices;
    const QString script = PackedContent::Script("backstage", Content().Books["backstage"]["chapters"][0]);
    ScriptParser().ParseOrFail(script)->Walk([&](BaseInstruction& instruction) {
        if (const auto* call = instruction.As<CallInstruction>()) {
            // Lowered because a script may write a command in any case; the registered names are
            // compared as they are, and so have to be lower case.
            commands << call->Method.toLower();
        }
        if (const auto* choice = instruction.As<ChoiceInstruction>()) {
            choices.insert(choice->Type);
        }
    });
    for (const CallRegistration& command : CallRegistrations::All()) {
        EXPECT_TRUE(commands.contains(command.Name())) << qPrintable(command.Name());
    }
    // The set holds a kind once however often it occurs. The number has to follow when the tour
    // gains a kind of choice.
    EXPECT_EQ(choices.size(), 9U);
}

// Goes through the catalogues, not the scripts, so an entry that no book uses has to be packed as
// well. Character resources are always looked up as templates.
TEST(SampleBooks, EveryCatalogueEntryIsInABundle) {
    for (const QString& id : Content().Assets.keys()) {
        EXPECT_TRUE(Content().CanLoad(id)) << qPrintable(id);
    }
    for (const QStringList& resources : Content().CharacterItems) {
        for (const QString& resource : resources) {
            EXPECT_TRUE(Content().Holds(resource, "template")) << qPrintable(resource);
        }
    }
}

TEST(SampleBooks, EveryCharacterIsMadeOfCataloguedItems) {
    // The first four are what the editor starts a new character with.
    QStringList items{"fHair52", "fCustomFace247", "mHair147", "mCustomFace205"};
    for (const nlohmann::json& book : Content().Books) {
        // Flattening turns the nested cast into pairs of a path and a plain value, so items are
        // found at any depth without following the structure.
        const nlohmann::json fields = book["characters"].flatten();
        for (const auto& field : fields.items()) {
            // "/0/clothes/1/items/2/id" is an item's id, while "/0/id" and "/0/items/2/name" are
            // not.
            const bool isItem = field.key().find("/items/") != std::string::npos && field.key().ends_with("/id");
            if (isItem || field.key().ends_with("/customPrefabId")) {
                // The value has to be a text; TextOf throws for a number or null.
                items << TextOf(field.value());
            }
        }
    }
    for (const QString& item : items) {
        EXPECT_TRUE(Content().CharacterItems.contains(item)) << qPrintable(item);
    }
}

// For "abc" and "de" this asks for the sprites "abcSmall@abcextrade", "abcBanner@abcextrade" and
// "txabcTitlede@abctitlede", and for the template "pfabcTitlede@abctitlede".
void ExpectCovers(const QString& prefix, const QString& language) {
    // The Russian title sprite carries the language in its bundle's name alone:
    // "txabcTitle@abctitleru".
    const QString title = language == "ru" ? "tx%1Title@%1title%2" : "tx%1Title%2@%1title%2";
    for (const QString& sprite : QStringList{"%1Small@%1extra%2", "%1Banner@%1extra%2", title}) {
        EXPECT_TRUE(Content().Holds(sprite.arg(prefix, language), "sprite"))
            << qPrintable(sprite.arg(prefix, language));
    }
    EXPECT_TRUE(Content().Holds(QString("pf%1Title%2@%1title%2").arg(prefix, language), "template"));
}

TEST(SampleBooks, EveryBookHasItsCoversInEveryActiveLanguage) {
    for (const nlohmann::json& book : Content().Books) {
        const QString prefix = TextOf(book["coverPrefix"]);
        SCOPED_TRACE(prefix.toStdString());
        for (const char* language : {"en", "ru", "de"}) {
            ExpectCovers(prefix, language);
        }
        // From here on the images are shared by all languages, so they are checked once for a
        // book.
        EXPECT_TRUE(Content().Holds(prefix + "Normal@" + prefix + "lang", "sprite"));
        EXPECT_TRUE(Content().Holds(prefix + "Square@" + prefix + "square", "sprite"));
        // The book gives the name without its prefix: "Night" needs the asset "eeNight". The
        // wardrobe's back is a full id already.
        EXPECT_TRUE(Content().CanLoad("ee" + TextOf(book["endEpisodeBack"])));
        EXPECT_TRUE(Content().CanLoad(TextOf(book["wardrobeBack"])));
    }
}

} // namespace
} // namespace Taleon
