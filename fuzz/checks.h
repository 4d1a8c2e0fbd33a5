#pragma once

#include <orvane/xlsx.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the fuzzers require of every answer. A broken promise ends the process.

namespace Orvane::Fuzzing {

void Require(bool condition, const char* promise);
void RequireOneOf(OrvaneStatus status, std::initializer_list<int> documented);

/// Lists the sheets of the package, imports the first and then the last by its name, in the state of a process that
/// has just started.
void CheckImport(std::string_view package);

/// The input's lines, read as UTF-8 in which a surrogate may stand alone; at least `least` of them.
std::vector<std::u16string> Lines(const std::uint8_t* data, std::size_t size, std::size_t least);

/// The lines from `first` on, each followed by a NUL.
std::u16string ValueList(const std::vector<std::u16string>& lines, std::size_t first);

/// Copies and frees a returned string; none for null.
std::optional<std::u16string> Take(BSTR text);

} // namespace Orvane::Fuzzing
