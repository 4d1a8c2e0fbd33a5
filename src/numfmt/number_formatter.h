#pragma once

#include "numfmt/fragments.h"

#include <cstddef>
#include <span>
#include <string>

namespace Orvane {

class DecimalNumber;
struct ShortDecimal;

/// Shows numbers in the form of one section. The section is analysed once, so that the time for a value follows the
/// length of its text and not that of the code.
class NumberFormatter {
public:
    explicit NumberFormatter(const Import::Parsers::NumberFormatSection& section);

    /// Appends the text of a finite value. False, with nothing appended, when percent signs make it overflow.
    bool FormatNumber(std::u16string& out, double value) const;
    /// The same for the decimal's value. False, with nothing appended, where the value might show otherwise: the
    /// decimal is not exact or the code scales it, and it lies next to a halfway point.
    bool FormatNumber(std::u16string& out, const ShortDecimal& decimal) const;

private:
    /// The digit placeholders on one side of the decimal point.
    struct Places {
        std::size_t all = 0;
        std::size_t required = 0;
    };

    static Places CountPlaces(std::span<const Import::Parsers::NumberFormatFragment> fragments);
    double Scale(double magnitude) const;
    /// The digits are made only where the code shows them, since that takes the most time.
    template <typename MakeDigits>
    void AppendNumber(std::u16string& out, MakeDigits makeDigits, bool negative) const;

    std::u16string prefix_;
    std::u16string suffix_;
    std::size_t scalingSeparators_ = 0;
    std::size_t percentSigns_ = 0;
    Places integer_;
    Places fraction_;
    bool grouping_ = false;
};

} // namespace Orvane
