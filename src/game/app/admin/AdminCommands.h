#pragma once

namespace Taleon {

class ConsoleCommands;

/// The administrators' commands, by what they work on.
namespace AdminCommands {

/// Balances, offers, progress and the catalog.
void AddPlayerCommands(ConsoleCommands& commands);
/// The running chapter.
void AddStoryCommands(ConsoleCommands& commands);
/// The stored login, and tests of the sign-in providers.
void AddAccountCommands(ConsoleCommands& commands);
/// Settings, outside services and diagnostics.
void AddDeviceCommands(ConsoleCommands& commands);

} // namespace AdminCommands

} // namespace Taleon
