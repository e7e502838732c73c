/*
 * Fills the instruction service's table of which panel type belongs to which instruction type. The
 * pairs are fixed at compile time as template arguments, and no panel is created here by name or
 * by number. Most instructions have a panel type of their own, while the clothes and appearance
 * instructions share one.
 */
#include "editor/panels/InstructionPanelsModule.h"

#include "editor/panels/ui/instructions/AccessoriesOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/ActorOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/AudioInstructionPanels.h"
#include "editor/panels/ui/instructions/BackgroundInstructionPanel.h"
#include "editor/panels/ui/instructions/BackgroundOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/BeepInstructionPanel.h"
#include "editor/panels/ui/instructions/CallPhoneInstructionPanel.h"
#include "editor/panels/ui/instructions/CameraInstructionPanel.h"
#include "editor/panels/ui/instructions/CharacterOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/ClothesAndAppearancesPanels.h"
#include "editor/panels/ui/instructions/CutsceneInstructionPanels.h"
#include "editor/panels/ui/instructions/EffectInstructionPanels.h"
#include "editor/panels/ui/instructions/HeroLookOptionPanels.h"
#include "editor/panels/ui/instructions/ItemInstructionPanels.h"
#include "editor/panels/ui/instructions/RelationIfInstructionPanel.h"
#include "editor/panels/ui/instructions/ShakeBackgroundInstructionPanel.h"
#include "editor/panels/ui/instructions/StreamInstructionPanels.h"
#include "editor/panels/ui/instructions/TextOptionInstructionPanel.h"
#include "editor/panels/ui/instructions/VibrInstructionPanel.h"
#include "editor/panels/ui/instructions/ZoomInstructionPanel.h"
#include "editor/script/model/instructions/BackgroundInstructions.h"
#include "editor/script/model/instructions/CommandInstructions.h"
#include "editor/script/model/instructions/OptionInstructions.h"
#include "editor/script/service/InstructionService.h"

namespace Taleon::Editor {

// The container goes unused, hence its unnamed parameter: registration is a static call on
// InstructionService, so these pairs are not bindings that the container could resolve. A new
// instruction with a panel needs its line here and the headers of both types above.
void InstructionPanelsModule::Configure(IoCContainer& /*container*/) {
    // The first argument is the instruction and the second its panel. Swapping them would register
    // the pair the wrong way round.
    InstructionService::RegisterPanel<CameraInstruction, CameraInstructionPanel>();
    InstructionService::RegisterPanel<AmbientInstruction, AmbientInstructionPanel>();
    InstructionService::RegisterPanel<MusicInstruction, MusicInstructionPanel>();
    InstructionService::RegisterPanel<SoundInstruction, SoundInstructionPanel>();
    InstructionService::RegisterPanel<BeepInstruction, BeepInstructionPanel>();
    InstructionService::RegisterPanel<VibrInstruction, VibrInstructionPanel>();
    InstructionService::RegisterPanel<RelationIfInstruction, RelationIfInstructionPanel>();
    InstructionService::RegisterPanel<EffectInstruction, EffectInstructionPanel>();
    InstructionService::RegisterPanel<VideoSettingsInstruction, VideoSettingsInstructionPanel>();
    InstructionService::RegisterPanel<CallPhoneInstruction, CallPhoneInstructionPanel>();
    // An option instruction is a separate type from the plain instruction of similar name and is
    // registered separately: BackgroundOptionInstruction gets BackgroundOptionInstructionPanel,
    // while BackgroundInstruction gets BackgroundInstructionPanel further down.
    InstructionService::RegisterPanel<AccessoriesOptionInstruction, AccessoriesOptionInstructionPanel>();
    InstructionService::RegisterPanel<ActorOptionInstruction, ActorOptionInstructionPanel>();
    InstructionService::RegisterPanel<BackgroundOptionInstruction, BackgroundOptionInstructionPanel>();
    InstructionService::RegisterPanel<CharacterOptionInstruction, CharacterOptionInstructionPanel>();
    // Four instruction types, clothes and appearance each in a plain and a hero form, lead to the
    // same panel type. A change to ClothesAndAppearancesPanel therefore has to hold for all four,
    // and each still needs its own registration because the pair is keyed by the instruction's
    // type.
    InstructionService::RegisterPanel<ClothesInstruction, ClothesAndAppearancesPanel>();
    InstructionService::RegisterPanel<HeroClothesInstruction, ClothesAndAppearancesPanel>();
    InstructionService::RegisterPanel<AppearanceInstruction, ClothesAndAppearancesPanel>();
    InstructionService::RegisterPanel<HeroAppearanceInstruction, ClothesAndAppearancesPanel>();
    // The option forms leave the shared panel: clothes, hair and hero options each have their own.
    InstructionService::RegisterPanel<ClothesOptionInstruction, ClothesOptionInstructionPanel>();
    InstructionService::RegisterPanel<HairOptionInstruction, HairOptionInstructionPanel>();
    InstructionService::RegisterPanel<HeroOptionInstruction, HeroOptionInstructionPanel>();
    InstructionService::RegisterPanel<BackgroundInstruction, BackgroundInstructionPanel>();
    InstructionService::RegisterPanel<ZoomInstruction, ZoomInstructionPanel>();
    InstructionService::RegisterPanel<ShakeBackgroundInstruction, ShakeBackgroundInstructionPanel>();
    InstructionService::RegisterPanel<CutsceneInstruction, CutsceneInstructionPanel>();
    InstructionService::RegisterPanel<SwitchAnimInstruction, SwitchAnimInstructionPanel>();
    InstructionService::RegisterPanel<TextOptionInstruction, TextOptionInstructionPanel>();
    // ItemInstruction and ItemOptionInstruction are likewise two types with two panels, so
    // registering one does not cover the other.
    InstructionService::RegisterPanel<ItemInstruction, ItemInstructionPanel>();
    InstructionService::RegisterPanel<ItemOptionInstruction, ItemOptionInstructionPanel>();
    InstructionService::RegisterPanel<YoutubeInstruction, YoutubeInstructionPanel>();
    InstructionService::RegisterPanel<TwitchInstruction, TwitchInstructionPanel>();
}

} // namespace Taleon::Editor
