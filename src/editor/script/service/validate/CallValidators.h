#pragma once

#include "core/ioc/IoCContainer.h"
#include "editor/script/service/validate/ValidateResult.h"
#include "engine/method/CallParameters.h"

namespace Taleon {
class CallInstruction;
template <class T>
class Injections;
} // namespace Taleon

namespace Taleon::Editor {

/// One call line being checked: its parameters completed with positions and defaults, and where findings go.
class CallCheck {
public:
    CallCheck(const CallInstruction& call, ValidateContext& ctx, ValidateResult& result);

    const CallInstruction& Call;
    ValidateContext& Ctx;
    ValidateResult& Result;
    CallParameters Parameters;

    QString Text(const QString& name, const QString& fallback = {}) const;
    int Int(const QString& name) const { return Parameters.GetInt(name, 0); }
    /// Whether the text is a 32-bit integer.
    static bool IsInteger(const QString& text);
    /// A coordinate without its quotes. A literal that is no integer is reported and gives none; so does a
    /// variable or an expression, which is not checked.
    std::optional<int> Position(const QString& name);

    bool NoCharacter(const QString& name) const { return !Ctx.ContainsCharacter(name); }
    bool NotInCatalogue(const QString& id) const;

    /// `words` are what the shown text names.
    void Warning(const QString& message, FindingWords words = {}) const;
    void Error(const QString& message) const;
};

/// Checks the parameters of one script command. A new one checks every call line.
class CallCommandValidator : public Object, public IInstructionValidator {
public:
    void Validate(BaseInstruction& instruction, ValidateContext& ctx, ValidateResult& result) final;

protected:
    virtual void Check(CallCheck& call) = 0;
};

#define TALEON_CALL_VALIDATOR(Name)                                                                                    \
    class Name final : public CallCommandValidator {                                                                   \
    protected:                                                                                                         \
        void Check(CallCheck& call) override;                                                                          \
    }

TALEON_CALL_VALIDATOR(ActorNameValidator);
TALEON_CALL_VALIDATOR(AppearanceValidator);
TALEON_CALL_VALIDATOR(AudioValidator);
TALEON_CALL_VALIDATOR(BackgroundShakeValidator);
TALEON_CALL_VALIDATOR(BackgroundValidator);
TALEON_CALL_VALIDATOR(BallonValidator);
TALEON_CALL_VALIDATOR(BeepValidator);
TALEON_CALL_VALIDATOR(CallPhoneValidator);
TALEON_CALL_VALIDATOR(ChangeActorNameValidator);
TALEON_CALL_VALIDATOR(ChangeHeroValidator);
TALEON_CALL_VALIDATOR(ClothesValidator);
TALEON_CALL_VALIDATOR(ConfirmLookValidator);
TALEON_CALL_VALIDATOR(CutsceneValidator);
TALEON_CALL_VALIDATOR(EffectValidator);
TALEON_CALL_VALIDATOR(GlobalGetValidator);
TALEON_CALL_VALIDATOR(GlobalSetValidator);
TALEON_CALL_VALIDATOR(HeroAppearanceValidator);
TALEON_CALL_VALIDATOR(HeroClothesValidator);
TALEON_CALL_VALIDATOR(InstagramValidator);
TALEON_CALL_VALIDATOR(InventoryValidator);
TALEON_CALL_VALIDATOR(ItemValidator);
TALEON_CALL_VALIDATOR(PlayAnimValidator);
TALEON_CALL_VALIDATOR(RelationIfValidator);
TALEON_CALL_VALIDATOR(RelationTypeValidator);
TALEON_CALL_VALIDATOR(RelationValidator);
TALEON_CALL_VALIDATOR(SilhouetteValidator);
TALEON_CALL_VALIDATOR(SwitchAnimValidator);
TALEON_CALL_VALIDATOR(TwitchValidator);
TALEON_CALL_VALIDATOR(VibrValidator);
TALEON_CALL_VALIDATOR(VideoPlayerValidator);
TALEON_CALL_VALIDATOR(VideoSettingsValidator);
TALEON_CALL_VALIDATOR(YoutubeValidator);
TALEON_CALL_VALIDATOR(ZoomValidator);

#undef TALEON_CALL_VALIDATOR

/// The property commands check names against the catalogue that they are given.
template <class Self>
class PropertyCallValidator : public CallCommandValidator {
public:
    static void Describe(Injections<Self>& d);

protected:
    Ref<AssetDescriptorAccess> _assets;
};

class PropertyValidator final : public PropertyCallValidator<PropertyValidator> {
protected:
    void Check(CallCheck& call) override;
};

class PropertyIfValidator final : public PropertyCallValidator<PropertyIfValidator> {
protected:
    void Check(CallCheck& call) override;
};

/// Registers each command validator as a plain binding, so that every call line gets a new one.
class CallValidatorsModule : public IIoCModule {
public:
    void Configure(IoCContainer& container) override;
};

} // namespace Taleon::Editor
