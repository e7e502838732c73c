#pragma once

namespace Taleon {

class CallParameters;
class StoryEngine;

/// The commands that read and write the variables kept across books. They change only what the engine holds, so the
/// editor's check carries them out with these same handlers.
namespace GlobalCalls {

/// `*globalGet id var default`: sets `var`, or without one the variable named like the global, to the global's value
/// or the default, and goes on. Without an `id` it waits for a tap.
void Get(StoryEngine& engine, const CallParameters& call);
/// `*globalSet id value`: writes the global as text, and goes on. Without an `id` it waits for a tap.
void Set(StoryEngine& engine, const CallParameters& call);

} // namespace GlobalCalls

} // namespace Taleon
