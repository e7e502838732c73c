#pragma once

#include "Cache.h"
#include "Support.h"

namespace Taleon::Packer {

/// The files of a content folder, with its generator scripts replaced by what they write.
FileMap CollectSources(const QString& folder, const Cache& cache);

} // namespace Taleon::Packer
