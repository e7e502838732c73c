#pragma once

#include <QString>

namespace Taleon {

/// Tells the stand-ins of the ad network and the analytics services how to behave. It is a file in the data folder,
/// read at every question, so it may be edited while the game runs.
namespace VendorScript {

constexpr auto FILE_NAME = "standin-vendors.json";

/// The name of an `AdScenario`.
constexpr auto ADS = "ads";
/// The link that led to this installation.
constexpr auto INSTALL_LINK = "installLink";
/// The name of a `FirebaseDependencyStatus`.
constexpr auto FIREBASE = "firebase";

/// Empty when the script says nothing of it.
QString Get(const QString& key);
void Set(const QString& key, const QString& value);

} // namespace VendorScript

} // namespace Taleon
