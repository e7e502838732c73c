#pragma once

#include <pugixml.hpp>

namespace Taleon {

/// The two documents that the export of a chapter produces.
struct XliffData {
    pugi::xml_document Xliff;
    pugi::xml_document Skeleton;
};

} // namespace Taleon
