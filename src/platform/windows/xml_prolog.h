#pragma once

#include <cstddef>
#include <span>

namespace Orvane {

/// Whether only blanks, comments and processing instructions come before the document's first element, in UTF-8 or
/// UTF-16. Not every MSXML heeds the request to refuse a document type declaration, so none may get to see one.
bool HasPlainProlog(std::span<const std::byte> document);

} // namespace Orvane
