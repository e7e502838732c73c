#pragma once

/// The embedded web view of the desktop editor: Qt WebEngine Quick behind the core's `IWebView`, with the pages of
/// the scheme "localgame" served from the program's own resources.
namespace Taleon::WebEngine {

/// Before the application object exists: registers the scheme and starts WebEngine. The browser's sandbox goes off
/// only for a program that runs as root, where it cannot start.
void Prepare();

} // namespace Taleon::WebEngine
