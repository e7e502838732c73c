#include "game/story/calls/ScriptCalls.h"

#include "core/ioc/AppContext.h"
#include "core/logging/LoggerFactory.h"
#include "engine/StoryEngine.h"
#include "game/story/context/StoryCharacterService.h"
#include "game/story/overlays/OverlayView.h"
#include "platform/base/Numbers.h"
#include "resources/catalogue/AssetDescriptorAccess.h"

namespace Taleon {

namespace {

const auto LOG = LoggerFactory::GetLogger("StoryController");

/// What a binding knows of a command: none of what decides how it goes on.
class NothingKnown final : public ICommandFacts {
public:
    std::optional<QString> Parameter(const QString&) const override { return std::nullopt; }
    std::optional<bool> IsCharacter(const QString&) const override { return std::nullopt; }
    std::optional<bool> IsProperty(const QString&) const override { return std::nullopt; }
    std::optional<bool> CanShowAd() const override { return std::nullopt; }
    std::optional<bool> ShowsCallPhone() const override { return std::nullopt; }
};

const NothingKnown NOTHING_KNOWN;

/// What the chapter's stage knows of a command as it is carried out: its parameters as the engine filled them, the
/// book's cast and properties, and whether the phone call's panel is open. Enough to know whether it goes on by itself;
/// the editor's check reads the same from the book and the way that it follows.
class StageFacts final : public ICommandFacts {
public:
    StageFacts(const CallParameters& call, const StoryStage& stage) : _call(call), _stage(stage) {}

    std::optional<QString> Parameter(const QString& name) const override { return _call.GetString(name); }
    std::optional<bool> IsCharacter(const QString& name) const override {
        return _stage.Characters ? std::optional(_stage.Characters->HasCharacter(name)) : std::nullopt;
    }
    std::optional<bool> IsProperty(const QString& name) const override {
        const Ref<AssetDescriptorAccess> assets = AppContext::Resolve<AssetDescriptorAccess>();
        return assets->IsLoaded() ? std::optional(assets->HasProperty(name)) : std::nullopt;
    }
    std::optional<bool> CanShowAd() const override { return std::nullopt; }
    std::optional<bool> ShowsCallPhone() const override {
        const Ref<OverlayView> overlays = _stage.Overlays.Lock();
        return overlays ? std::optional(overlays->IsCallPhoneVisible()) : std::nullopt;
    }

private:
    const CallParameters& _call;
    const StoryStage& _stage;
};

} // namespace

void ScriptCalls::On(const QString& command, Action<Call> handler) {
    BindCall(command, GoesOn::AT_ONCE | GoesOn::BY_ITSELF | GoesOn::AFTER_THE_READER, std::move(handler));
}

void ScriptCalls::OnImmediate(const QString& command, Action<Call> handler) {
    BindCall(command, GoesOn::AT_ONCE, [this, handler](Call call) {
        handler(call);
        _stage.Engine->Next();
    });
}

void ScriptCalls::BindCall(const QString& command, WaysOn bound, Action<Call> handler) {
    CallRegistration& registration = _stage.Engine->RequireCall(command);
    if (const WaysOn told = CommandPaces::Of(command, NOTHING_KNOWN); (told | bound) != bound) {
        LOG->Error(
            QString("the command %1 goes on %2, and its binding only %3").arg(command, told.Text(), bound.Text()));
    }
    registration.Method(Bind(this, [this, command, handler](StoryEngine&, Call call) {
        if (CommandPaces::Of(command, StageFacts(call, _stage)).PlaysByItself() && !_stage.Engine->GoesOnByItself()) {
            return;
        }
        handler(call);
    }));
}

void ScriptCalls::OnHeld(const QString& command, Menu menu, std::function<Task<>(Call)> handler) {
    // A held task that has already ended goes on at once.
    BindHeld(command, GoesOn::AT_ONCE | GoesOn::BY_ITSELF | GoesOn::AFTER_THE_READER, menu, std::move(handler));
}

void ScriptCalls::OnPlayed(const QString& command, Menu menu, std::function<Task<>(Call)> handler) {
    BindHeld(command, GoesOn::AT_ONCE | GoesOn::BY_ITSELF, menu, std::move(handler));
}

void ScriptCalls::BindHeld(const QString& command, WaysOn bound, Menu menu, std::function<Task<>(Call)> handler) {
    BindCall(command, bound,
             [=, this](Call call) { _stage.Controller->Hold(command, menu, std::bind_front(handler, call)); });
}

int ScriptCalls::IntegerIn(Call call, const QString& name) {
    return Numbers::TryParseInt(call.GetString(name)).value_or(0);
}

} // namespace Taleon
