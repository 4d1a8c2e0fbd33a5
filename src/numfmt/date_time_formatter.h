#pragma once

#include "numfmt/fragments.h"
#include "platform/user_locale.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Orvane {

/// Shows serials (days since 1899-12-30, the fraction being the time of day) in the form of one section. Only what
/// writes something is kept of the section, so that the time for a value follows the length of its text.
class DateTimeFormatter {
public:
    /// The locale must outlive the formatter.
    DateTimeFormatter(const Import::Parsers::NumberFormatSection& section, const UserLocale& locale);

    /// Appends the text of a finite serial. False, with nothing appended, when there is none: the section shows
    /// nothing, the date lies after the year 9999, or a negative serial is asked for a date or a clock hour.
    bool FormatDateTime(std::u16string& out, double serial) const;

private:
    struct SecondFraction {
        std::size_t digits;
    };

    using Field = std::variant<std::u16string, Import::Parsers::TimeFormatFragment, SecondFraction,
                               Import::Parsers::AMPMFragment>;

    class FieldWriter;

    /// The most units that the field writes.
    std::size_t MostUnits(const Field& field) const;

    const UserLocale* locale_;
    std::vector<Field> fields_;
    std::size_t mostUnits_ = 0;
    /// The milliseconds in the last place of the longest fraction of a second.
    std::int64_t resolution_ = 1;
    /// Also set by what a mere duration lacks: the hour on a clock, AM and PM.
    bool needsDate_ = false;
    bool twelveHourClock_ = false;
};

} // namespace Orvane
