#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvane {

struct ShortDecimal;

/// A finite double as the decimal of at most 15 significant digits, rounded half away from zero: the number as it was
/// typed, without the digits that only its binary form holds. Shown numbers and ROUND both round this decimal, so that
/// 2.675 shows as 2.68 with two places and ROUND(2.675,2) gives the same.
class DecimalNumber {
public:
    static constexpr std::size_t SignificantDigits = 15;

    explicit DecimalNumber(double value);
    /// The same as that of the decimal's value, without the conversions. The decimal must be exact.
    explicit DecimalNumber(const ShortDecimal& decimal);

    /// The decimal times 10 to the power `scale`, rounded half away from zero to so many places, where every number
    /// within a relative 1E-14 of it rounds the same; else none. A double read from the decimal and scaled by a few
    /// roundings of its own is that close, each rounding being within 2^-53 and its 15 digits within 5E-15, so that
    /// this is what rounding its DecimalNumber gives.
    static std::optional<DecimalNumber> RoundedClearOfHalf(const ShortDecimal& decimal, int scale, std::size_t places);

    /// Rounds half away from zero to so many places after the point; a negative count rounds to tens, hundreds and so
    /// on.
    void RoundToPlaces(std::int64_t places);

    /// Also for -0.
    bool IsNegative() const { return negative_; }
    /// The significant digits without trailing zeros; empty for zero.
    std::string_view Digits() const { return {digits_.data(), count_}; }
    /// The digits before the point: the magnitude is 0.Digits() times 10 to this power, and 0 for zero.
    std::int64_t PointPosition() const { return point_; }

    /// The nearest double, infinite where the decimal is beyond the largest.
    double ToDouble() const;

private:
    DecimalNumber() = default;

    /// The shortest digits that read back as a double are at most this many.
    static constexpr std::size_t MostShortestDigits = 17;

    /// Those of `whole` over 10 to the power `places`, which is not 0 and has at most 15 digits.
    void SetDigits(std::uint64_t whole, int places);
    void KeepDigits(std::int64_t kept);

    std::array<char, MostShortestDigits> digits_{};
    std::size_t count_ = 0;
    std::int64_t point_ = 0;
    bool negative_ = false;
};

} // namespace Orvane
