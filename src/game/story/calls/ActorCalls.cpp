/*
 * Ties script commands to the services that hold the story's state, characters and inventory.
 * Those bound with OnImmediate make their change and need no answer. The three bound with On open
 * a panel with taps held, and are finished by OnActorNameSelected or OnLookSelected, which release
 * the taps. A command that sets an actor's look also locks that actor's wardrobe, and OFF unlocks
 * it.
 */
#include "game/story/calls/ActorCalls.h"

#include "core/device/PlatformUtils.h"
#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "game/story/context/InventoryService.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/context/StoryStateService.h"
#include "game/story/model/ActorNames.h"
#include "game/story/scene/StoryView.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");

using ActorNames::HERO;
using namespace InstructionType;

} // namespace

void ActorCalls::BindCalls() {
    BindNameCalls();
    BindLookCalls();
    BindWardrobeCalls();
    _stage.View->OnActorNameSelected.Subscribe(this, &ActorCalls::OnActorNameSelected);
    _stage.View->OnLookSelected.Subscribe(this, &ActorCalls::OnLookSelected);
}

void ActorCalls::BindNameCalls() {
    // CommandPaces lists the On commands here as waiting for the reader and the OnImmediate ones
    // as going on at once; a command moved from one to the other must change there too.
    On(HERO_NAME, [this](Call call) { ShowActorNamePanel(HERO, call.GetString("default")); });
    On(CHOOSE_ACTOR_NAME,
       [this](Call call) { ShowActorNamePanel(call.GetString("actor"), call.GetString("default")); });
    OnImmediate(ACTOR_NAME, [this](Call call) { ChangeActorName(call.GetString("actor"), call.GetString("name")); });
    OnImmediate(ALT_NAME, [this](Call call) { _stage.State->ChangeAltName(call.GetString("name")); });
    OnImmediate(ALT_NAME_END, [this](Call) { _stage.State->AltNameEnd(); });
    OnImmediate(CHANGE_HERO, [this](Call call) { ChangeHero(call.GetString("actor")); });
}

void ActorCalls::BindLookCalls() {
    OnImmediate(CLOTHES, [this](Call call) { ChangeClothes(call.GetString("actor"), call.GetString("name")); });
    OnImmediate(HERO_CLOTHES, [this](Call call) { ChangeClothes(HERO, call.GetString("name")); });
    OnImmediate(APPEARANCE, [this](Call call) { ChangeAppearance(call.GetString("actor"), call.GetString("name")); });
    OnImmediate(HERO_APPEARANCE, [this](Call call) { ChangeAppearance(HERO, call.GetString("name")); });
    OnImmediate(SILHOUETTE,
                [this](Call call) { _stage.State->SetSilhouette(RecordedActor(call), call.GetBoolean("isOn")); });
    OnImmediate(BALLON, [this](Call call) { _stage.State->SetBallonPos(RecordedActor(call), call.GetInt("posY")); });
    On(CONFIRM_LOOK, [this](Call call) {
        _stage.Controller->HoldTaps();
        _stage.View->CreateLookPanel(call.GetString("change"));
    });
}

void ActorCalls::BindWardrobeCalls() {
    OnImmediate(INVENTORY, [this](Call call) {
        _stage.Inventory->AddItem(ActorNames::OrHero(call.GetString("actor")), call.GetString("item"),
                                  call.GetString("product"), call.GetInt("price"), std::nullopt);
    });
    OnImmediate(WARDROBE_ADD, [this](Call call) {
        _stage.State->AddWardrobe(call.GetString("name"));
        _stage.Inventory->TryAddActorInventory(call.GetString("name"));
    });
    OnImmediate(WARDROBE_REMOVE, [this](Call call) { _stage.State->RemoveWardrobe(call.GetString("name")); });
    OnImmediate(WARDROBE_SET,
                [this](Call call) { _stage.State->SetWardrobe(call.GetString("name"), call.GetBoolean("active")); });
}

bool ActorCalls::ChangeActorName(const QString& actor, const QString& name) const {
    if (!_stage.Characters->GetCharacter(actor)) {
        LOG->Warn("undefined actor: " + actor);
        return false;
    }
    _stage.State->ChangeActorName(actor, name);
    return true;
}

void ActorCalls::ShowActorNamePanel(const QString& actor, const QString& proposedName) const {
    _stage.Controller->HoldTaps();
    _stage.View->CreateActorNamePanel(actor, proposedName);
}

// Taps are released before the early return, so an actor without a character cannot leave them
// held. The hero's name goes through its own call, without the character check.
void ActorCalls::OnActorNameSelected(const QString& actor, const QString& name) const {
    _stage.Controller->ReleaseTaps();
    if (actor == HERO) {
        _stage.State->ChangeHeroName(name);
    } else if (!ChangeActorName(actor, name)) {
        return;
    }
    // On a phone the keyboard is still on its way out, and the reader's next tap goes on.
    if (PlatformUtils::Detect() == PlatformType::STANDALONE) {
        _stage.Engine->Next();
    }
}

void ActorCalls::OnLookSelected(bool isConfirmed, const QString& label) const {
    // Refusing the look sets the hero's race back to NONE and jumps to the label; a missing hero
    // skips only the reset. Goto comes before the shared Next, so the story goes on from the
    // label. When the look is confirmed, the label is not used.
    if (!isConfirmed) {
        if (const Ref<StoryCharacter> hero = _stage.Characters->GetCharacter(HERO)) {
            _stage.State->State()->Change(hero->State->RaceType, EnumName(RaceType::NONE));
        }
        _stage.Engine->Goto(label);
    }
    // Released before Next, so a hold that the next command takes is not undone here.
    _stage.Controller->ReleaseTaps();
    _stage.Engine->Next();
}

// An actor's name locks the HERO wardrobe, disables the inventory button and goes to the state;
// OFF reverses all three, passing an empty name. The lock is on HERO and not on the actor who
// steps in, so OFF can release it without knowing who that was.
void ActorCalls::ChangeHero(const QString& actor) const {
    SetWardrobeLocked(HERO, actor != OFF);
    _stage.View->EnableInventoryButton(actor == OFF);
    _stage.State->ChangeHero(actor == OFF ? "" : actor);
}

// OFF resets the clothes and unlocks the wardrobe; any other name changes the clothes and locks
// it, also when it directly follows another name.
void ActorCalls::ChangeClothes(const QString& actor, const QString& name) const {
    if (name == OFF) {
        _stage.Characters->ResetClothes(actor);
    } else {
        _stage.Characters->ChangeClothes(actor, name);
    }
    SetWardrobeLocked(actor, name != OFF);
}

void ActorCalls::ChangeAppearance(const QString& actor, const QString& name) const {
    if (name == OFF) {
        _stage.Characters->ResetAppearance(actor);
    } else {
        _stage.Characters->ChangeAppearance(actor, name);
    }
    SetWardrobeLocked(actor, name != OFF);
}

// While the script decides how an actor looks, the reader must not undo it.
void ActorCalls::SetWardrobeLocked(const QString& actor, bool locked) const {
    if (locked) {
        _stage.Inventory->Lock(actor);
    } else {
        _stage.Inventory->Unlock(actor);
    }
}

QString ActorCalls::RecordedActor(Call call) const {
    QString actor = call.GetString("actor");
    // Called for its effect alone: the lookup gives a character the record that the silhouette or
    // position is then written to. Both callers pass this method's result as an argument, so it
    // runs before their setter. An unknown name is returned unchanged.
    _stage.Characters->GetCharacter(actor);
    return actor;
}

} // namespace Taleon
