#pragma once

#include "BundleSource.h"

namespace Taleon::Packer {

/// The files of the asset catalogue by their path below "meta": the entries in `handWritten`, then those of the
/// bundles.
std::map<QString, QByteArray> BuildCatalogue(const std::vector<BundleSource>& bundles, const FileMap& handWritten);

} // namespace Taleon::Packer
