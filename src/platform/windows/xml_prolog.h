#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace Orvane {

/// Whether only blanks, comments and processing instructions come before the document's first element, in UTF-8 or
/// UTF-16. Not every MSXML heeds the request to refuse a document type declaration, so none may get to see one.
///
/// `start` is the document's beginning, or all of it when `complete`; none when more of it would be needed to tell.
std::optional<bool> CheckProlog(std::span<const std::byte> start, bool complete);

} // namespace Orvane
