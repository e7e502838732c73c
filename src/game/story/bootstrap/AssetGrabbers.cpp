/*
 * Walks a story script and gathers the names of actors, preset items, backgrounds and assets that
 * its instructions mention. Choice options give their texts and evaluated fields, while commands
 * give parameters, found by fixed names or through the command's registration. Preset names are
 * resolved to item ids through the story's characters, with one collector serving both appearance
 * and clothes. Apart from the clothes search, which also reads the actors in the current
 * inventory, the searches do not consult the story's state.
 */
#include "game/story/bootstrap/AssetGrabbers.h"

#include "engine/StoryEngine.h"
#include "engine/instruction/CallInstruction.h"
#include "engine/instruction/ChoiceInstruction.h"
#include "engine/instruction/TextInstruction.h"
#include "engine/method/CallRegistrations.h"
#include "engine/method/InstructionType.h"
#include "game/story/context/PresetItems.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryContext.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/ActorNames.h"

namespace Taleon {

namespace {

using ActorNames::HERO;

// Calls `visit` for the instructions that are of the wanted type; the cast gives null for the
// others, which are passed over.
template <class Instruction, class Visit>
void ForEach(const StoryEngine& engine, Visit visit) {
    engine.Script()->Walk([&](BaseInstruction& instruction) {
        if (const Instruction* wanted = instruction.As<Instruction>()) {
            visit(*wanted);
        }
    });
}

// Command names match whatever their case, so a script may write them in capitals or not.
bool Is(const CallInstruction& call, QLatin1String name) {
    return call.Method.compare(name, Qt::CaseInsensitive) == 0;
}

/// Collects the items of presets of one kind, appearance or clothes.
template <class Preset>
class PresetCollector {
public:
    using Find = Ref<Preset> (Character::*)(const QString&) const;

    // `find` is the lookup that makes the collector one of appearance or of clothes, and it must
    // fit the `Preset` type.
    PresetCollector(const StoryContext& context, Find find) : _characters(context.CharacterService()), _find(find) {}

    void Add(const QString& actor, const QStringList& presets) {
        if (const Ref<Character> character = _characters->FindCharacter(actor)) {
            for (const QString& preset : presets) {
                Items += PresetItems::IdsOf((character.Get()->*_find)(preset));
            }
        }
    }

    /// The presets that "inventory" and the two given commands name.
    void AddCalls(const StoryEngine& engine, QLatin1String heroCommand, QLatin1String actorCommand) {
        ForEach<CallInstruction>(engine, [&](const CallInstruction& call) {
            // Evaluated only inside a matching branch. Building the parameters of every command
            // here could throw over one that has nothing to do with presets.
            const auto text = [&](const QString& name) {
                return CallRegistrations::BuildParams(call, engine).GetString(name);
            };
            if (Is(call, heroCommand)) {
                Add(HERO, {text("name")});
            } else if (Is(call, actorCommand)) {
                Add(text("actor"), {text("name")});
            } else if (Is(call, InstructionType::INVENTORY)) {
                // An inventory command does not say which kind of preset its item is, so both the
                // appearance and the clothes collector try it, and the one that does not know the
                // name adds nothing. The actor is trimmed and passed through `OrHero`, unlike in
                // the branch above.
                Add(ActorNames::OrHero(text("actor").trimmed()), {text("item")});
            }
        });
    }

    NameSet Items;

private:
    Ref<StoryCharacterService> _characters;
    Find _find;
};

} // namespace

NameSet AssetGrabbers::GrabActors(StoryEngine& engine) {
    NameSet actors;
    ForEach<TextInstruction>(engine, [&](const TextInstruction& line) { actors.insert(line.Actor); });
    ForEach<CallInstruction>(engine, [&](const CallInstruction& call) {
        // Without a registration there is no telling which parameters hold actors, so the command
        // is skipped.
        const CallRegistration* registration = engine.GetCall(call.Method);
        if (!registration) {
            return;
        }
        const CallParameters parameters = CallRegistrations::BuildParams(call, engine);
        for (const CallParam& param : registration->Params()) {
            if (param.ContentType == ParamContentType::ACTOR) {
                actors.insert(parameters.GetString(param.Name));
            }
        }
    });
    // Lines without a speaker and actor parameters left blank end up as one empty name, which is
    // no actor.
    actors.remove({});
    return actors;
}

NameSet AssetGrabbers::GrabAppearanceItems(const StoryEngine& engine, const StoryContext& context) {
    PresetCollector<AppearancePreset> collector(context, &Character::FindAppearance);
    collector.AddCalls(engine, InstructionType::HERO_APPEARANCE, InstructionType::APPEARANCE);
    ForEach<ChoiceOptionInstruction>(engine, [&](const ChoiceOptionInstruction& option) {
        // The option's text may itself be the preset's name, so it is tried beside the evaluated
        // field. The hero is tried for every option, and the option's own actor only where its
        // type has one.
        const QStringList presets{option.Text, option.GetAppearance(engine)};
        collector.Add(HERO, presets);
        if (ChoiceTypeExtensions::HasActorName(option.Type)) {
            collector.Add(option.GetActor(engine), presets);
        }
    });
    return collector.Items;
}

NameSet AssetGrabbers::GrabClothesItems(const StoryEngine& engine, const StoryContext& context) {
    PresetCollector<ClothesPreset> collector(context, &Character::FindClothes);
    collector.AddCalls(engine, InstructionType::HERO_CLOTHES, InstructionType::CLOTHES);
    const Ref<StoryStateService> state = context.StoryStateService();
    ForEach<ChoiceOptionInstruction>(engine, [&](const ChoiceOptionInstruction& option) {
        const QStringList presets{option.Text, option.GetClothes(engine)};
        // Tried for every type of option. A clothes or accessories option goes on to the hero and
        // to each actor in the inventory: with two actors there, its two names are looked up for
        // up to four characters.
        collector.Add(option.GetActor(engine), presets);
        if (option.Type != ChoiceType::CLOTHES && option.Type != ChoiceType::ACCESSORIES) {
            return;
        }
        collector.Add(HERO, presets);
        // Reads the inventory as it is now, so the result can differ between two moments of the
        // same story.
        for (const QString& key : state->State()->Inventory->Actors.Keys()) {
            collector.Add(state->ActorOfKey(key), presets);
        }
    });
    return collector.Items;
}

QStringList AssetGrabbers::GrabBackgrounds(const StoryEngine& engine) {
    QStringList backgrounds;
    // One walk handles both options and commands. Two separate ones would put all backgrounds of
    // one kind before those of the other and lose the script's order.
    engine.Script()->Walk([&](BaseInstruction& instruction) {
        if (const auto* option = instruction.As<ChoiceOptionInstruction>();
            option && option->Type == ChoiceType::BACKGROUND) {
            backgrounds.append(option->Text);
        }
        const auto* call = instruction.As<CallInstruction>();
        if (!call) {
            return;
        }
        // The parameter that names the background differs by command: "name" here, "background"
        // for a phone call or a zoom.
        if (Is(*call, InstructionType::BACKGROUND) || Is(*call, InstructionType::BACKGROUND_SHAKE)) {
            backgrounds.append(CallRegistrations::BuildParams(*call, engine).GetString("name"));
        } else if (Is(*call, InstructionType::CALL_PHONE) || Is(*call, InstructionType::ZOOM)) {
            backgrounds.append(CallRegistrations::BuildParams(*call, engine).GetString("background"));
        }
    });
    backgrounds.removeAll(QString());
    // Keeps the first of equal names, so park, cafe, park becomes park, cafe.
    backgrounds.removeDuplicates();
    return backgrounds;
}

NameSet AssetGrabbers::GrabAssets(StoryEngine& engine) {
    NameSet assets;
    // Visits choices and not single options, because the type that decides here is the choice's
    // own.
    ForEach<ChoiceInstruction>(engine, [&](const ChoiceInstruction& choice) {
        if (!ChoiceTypeExtensions::IsAssetType(choice.Type)) {
            return;
        }
        for (const ChoiceOptionInstruction* option : choice.Options()) {
            assets += {option->Text, option->GetAppearance(engine), option->GetClothes(engine)};
        }
    });
    ForEach<CallInstruction>(engine, [&](const CallInstruction& call) {
        const CallRegistration* registration = engine.GetCall(call.Method);
        if (!registration) {
            return;
        }
        const CallParameters written = call.BuildParams(engine);
        for (const CallParam& param : registration->Params()) {
            if (param.IsAsset()) {
                // The value under the parameter's name comes first, and the one at its position is
                // the fallback for arguments written without names.
                assets.insert(written.GetString(param.Name, written.GetString(param.Index)));
            }
        }
    });
    assets.remove({});
    return assets;
}

} // namespace Taleon
