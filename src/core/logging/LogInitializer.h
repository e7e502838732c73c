#pragma once

namespace Taleon::LogInitializer {

/// Marks all records with "uaid", an id that is made up once for this installation. Call it at launch.
void InitLog();

} // namespace Taleon::LogInitializer
