#pragma once

#include "numfmt/fragments.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Orvane {

/// One for a whole code, set by its first number symbol or date letter.
enum class NumberFormatCategory : std::uint8_t { General, Number, DateTime };

struct ParsedNumberFormat {
    /// Never empty. A code's last section is left out when it is empty and not the first.
    std::vector<Import::Parsers::NumberFormatSection> sections;
    NumberFormatCategory category = NumberFormatCategory::General;
};

class NumberFormatSyntaxError : public std::runtime_error {
public:
    NumberFormatSyntaxError(const char* message, std::size_t position) : runtime_error(message), position_(position) {}

    std::size_t Position() const { return position_; }

private:
    std::size_t position_;
};

/// Takes time linear in the code, into which the result points. Throws NumberFormatSyntaxError, also for an empty code.
ParsedNumberFormat ParseNumberFormat(std::u16string_view code);

/// The position of the code's first syntax error; none for a valid code, and for the empty one.
std::optional<std::size_t> ValidateNumberFormatCode(std::u16string_view code);

} // namespace Orvane
