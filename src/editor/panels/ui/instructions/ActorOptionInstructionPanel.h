#pragma once

#include "editor/panels/ui/instructions/CastOptionInstructionPanel.h"
#include "editor/script/model/IPanelHost.h"

namespace Taleon::Editor {

class ActorOptionInstruction;
class IScriptInstruction;

/// Edits an "*actorOption" row: an appearance of one of the book's layered characters besides the hero, and the
/// ad flag.
class ActorOptionInstructionPanel final : public CastOptionInstructionPanel {
public:
    static constexpr Controls CONTROLS{.Ad = true};

    static void Describe(Describer<ActorOptionInstructionPanel>& d);
    void Init(const Ref<IScriptInstruction>& instruction, Ref<IPanelHost> host, IPanelHost::WriteLine callback);

    void OnChangeClick();
    void OnContentChange(const ContentViewModel& item);

private:
    bool Offers(const Character& character) const override;
    void OnCastShown() override { UpdatePreview().Forget(); }
    void OnCharacterPicked() override;
    Task<> UpdatePreview();

    Ref<ActorOptionInstruction> _instruction;
};

} // namespace Taleon::Editor
