#pragma once

#include "package/zip_package.h"

#include <string>
#include <string_view>

namespace Orvane {

/// Resolves the segments "." and "..". A ".." that has no segment to take away stays.
std::u16string NormalizePartName(std::u16string_view name);

/// A relative name behind `baseDirectory`, normalised. An empty or absolute name stays as it is.
std::u16string ResolveRelativePartName(std::u16string_view baseDirectory, std::u16string_view name);

/// Finds a part that was stored with backslashes in its name; or null.
const Part* FindPartFallback(const ZipPackage& package, std::u16string_view name);

} // namespace Orvane
