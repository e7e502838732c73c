#pragma once

#include "game/story/calls/ScriptCalls.h"

namespace Taleon {

/// The commands for the actors' names, looks and wardrobes, and for who plays the hero.
class ActorCalls final : public ScriptCalls {
public:
    using ScriptCalls::ScriptCalls;

    void BindCalls() override;

private:
    void BindNameCalls();
    void BindLookCalls();
    void BindWardrobeCalls();
    /// False, after a warning, for an actor without a character.
    bool ChangeActorName(const QString& actor, const QString& name) const;
    void ShowActorNamePanel(const QString& actor, const QString& proposedName) const;
    void OnActorNameSelected(const QString& actor, const QString& name) const;
    void OnLookSelected(bool isConfirmed, const QString& label) const;
    void ChangeHero(const QString& actor) const;
    void ChangeClothes(const QString& actor, const QString& name) const;
    void ChangeAppearance(const QString& actor, const QString& name) const;
    void SetWardrobeLocked(const QString& actor, bool locked) const;
    /// The actor that the call names, which has a record in the state afterwards if it is a character.
    QString RecordedActor(Call call) const;
};

} // namespace Taleon
