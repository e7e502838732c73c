#pragma once

#include "engine/method/CallParameters.h"

#include <functional>

namespace Taleon {

/// How the story goes on after a command, as the game's handler carries it out.
enum class GoesOn : std::uint8_t {
    /// The handler moves on before it returns.
    AT_ONCE = 1,
    /// Once the command's own work has played (a picture moving in, a panel opening), without the reader; at once
    /// where it has nothing to play.
    BY_ITSELF = 2,
    /// After the reader's part: a tap, an answer, or whatever the command shows.
    AFTER_THE_READER = 4,
};

/// The ways in which the story may go on after a command: more than one where what decides it is not known.
class WaysOn {
public:
    constexpr WaysOn() = default;
    /// Implicit, so that a single way reads as the set of it.
    constexpr WaysOn(GoesOn way) : _ways(std::uint8_t(way)) {}

    constexpr WaysOn operator|(WaysOn other) const { return FromBits(_ways | other._ways); }
    constexpr bool operator==(const WaysOn&) const = default;
    constexpr bool May(GoesOn way) const { return (_ways & std::uint8_t(way)) != 0; }
    /// Whether the reader has a part before the story goes on, whatever is not known.
    constexpr bool SurelyWaitsForTheReader() const { return _ways == std::uint8_t(GoesOn::AFTER_THE_READER); }
    /// A picture or a panel that plays by itself, which never waits for the reader: the engine counts it as such
    /// (`StoryEngine::GoesOnByItself`).
    constexpr bool PlaysByItself() const { return May(GoesOn::BY_ITSELF) && !May(GoesOn::AFTER_THE_READER); }
    /// "at once", "by itself", "after the reader", or those joined by " or ".
    QString Text() const;

private:
    static constexpr WaysOn FromBits(std::uint8_t bits) {
        WaysOn ways;
        ways._ways = bits;
        return ways;
    }

    std::uint8_t _ways = 0;
};

constexpr WaysOn operator|(GoesOn way, GoesOn other) {
    return WaysOn(way) | other;
}

/// What decides how a command goes on, as far as the one who asks knows it: each answer is empty where it is not
/// known, as for a parameter that reads the story, or the ads of a device, to the editor's check.
class ICommandFacts {
public:
    virtual ~ICommandFacts() = default;

    /// The parameter's text as the handler reads it: the one given, else the command table's default.
    virtual std::optional<QString> Parameter(const QString& name) const = 0;
    /// Whether the chapter's characters hold one of that name.
    virtual std::optional<bool> IsCharacter(const QString& name) const = 0;
    /// Whether the book's property descriptors hold one of that name.
    virtual std::optional<bool> IsProperty(const QString& name) const = 0;
    /// Whether an ad can be shown in the chapter now; never in the editor's play.
    virtual std::optional<bool> CanShowAd() const = 0;
    /// Whether the phone call's panel is open.
    virtual std::optional<bool> ShowsCallPhone() const = 0;
};

/// The facts of a command whose parameters are known, as the engine fills them; the rest are told.
class KnownCommandFacts final : public ICommandFacts {
public:
    using IsNamed = std::function<bool(const QString& name)>;

    struct World {
        IsNamed IsCharacter = [](const QString&) { return false; };
        IsNamed IsProperty = [](const QString&) { return false; };
        bool CanShowAd = false;
        bool ShowsCallPhone = false;
    };

    KnownCommandFacts(const CallParameters& parameters, const World& world) : _parameters(parameters), _world(world) {}

    std::optional<QString> Parameter(const QString& name) const override { return _parameters.GetString(name); }
    std::optional<bool> IsCharacter(const QString& name) const override { return _world.IsCharacter(name); }
    std::optional<bool> IsProperty(const QString& name) const override { return _world.IsProperty(name); }
    std::optional<bool> CanShowAd() const override { return _world.CanShowAd; }
    std::optional<bool> ShowsCallPhone() const override { return _world.ShowsCallPhone; }

private:
    const CallParameters& _parameters;
    const World& _world;
};

/// Whether a command waits for the reader has its one home here, beside the handlers of game/story/calls that carry
/// the commands out: the editor's check and its play read it from here, and a test plays every command in those
/// handlers to hold the two together.
namespace CommandPaces {

/// How the story may go on after the command, of any spelling; empty for a command that the game does not know.
WaysOn Of(const QString& command, const ICommandFacts& facts);
/// Whether the command is one of the game's.
bool Knows(const QString& command);

} // namespace CommandPaces

} // namespace Taleon
