#pragma once

#include <QString>

namespace Taleon {

/// Facts about the device.
namespace SystemInfo {

/// The launch option's, or one made at the first start and kept in the data folder.
QString DeviceUniqueIdentifier();
QString DeviceModel();
QString DeviceName();
QString OperatingSystem();
/// The processor's model name where the system gives it, else its architecture.
QString ProcessorType();
/// The highest clock of the first processor, or 0 where the system does not tell.
int ProcessorFrequencyMhz();
int ProcessorCount();
int SystemMemoryMb();
qint64 ResidentMemoryBytes();
QString GraphicsDeviceName();
/// "en", and "en_US".
QString LanguageCode();
QString LocaleName();
bool IsNetworkReachable();

} // namespace SystemInfo

} // namespace Taleon
