#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

// Hashes for keys that a file chooses. They differ from process to process, so that no file can aim at one slot.

namespace Orvane {

/// Odd, and fixed while the library is loaded.
std::uint64_t SecretMultiplier();

/// Lets every bit reach the low ones, which a table takes.
constexpr std::uint64_t Scramble(std::uint64_t value, std::uint64_t multiplier) {
    value = (value ^ value >> 32) * multiplier;
    return value ^ value >> 32;
}

/// Hashes and compares records without padding by their bytes.
struct ByBytes {
    template <typename Record>
    static std::size_t Hash(const Record& record, std::uint64_t multiplier) {
        static_assert(std::has_unique_object_representations_v<Record>);
        std::array<std::uint64_t, (sizeof record + 7) / 8> words{};
        std::memcpy(words.data(), &record, sizeof record);

        std::uint64_t hash = 0;
        for (const auto word : words)
            hash = std::rotl(hash, 23) + word * multiplier; // no product waits for another
        return Scramble(hash, multiplier);
    }

    template <typename Record>
    static bool Equal(const Record& left, const Record& right) {
        return std::memcmp(&left, &right, sizeof left) == 0;
    }
};

/// Hashes and compares texts by their units.
struct ByUnits {
    static std::size_t Hash(std::u16string_view text, std::uint64_t multiplier) { return HashUnits(text, multiplier); }
    static std::size_t Hash(std::string_view text, std::uint64_t multiplier) { return HashUnits(text, multiplier); }

    static bool Equal(std::u16string_view left, std::u16string_view right) {
        // By bytes, which the library compares faster than units; the data of an empty text may be null, which memcmp
        // must not be given.
        return left.size() == right.size() &&
               (left.empty() || std::memcmp(left.data(), right.data(), left.size() * sizeof(char16_t)) == 0);
    }

private:
    template <typename Unit>
    static std::size_t HashUnits(std::basic_string_view<Unit> text, std::uint64_t multiplier) {
        // Whole words at a time, as for records; the length keeps apart texts that differ in trailing zero units.
        constexpr std::size_t UnitsPerWord = sizeof(std::uint64_t) / sizeof(Unit);
        std::uint64_t hash = text.size();
        const auto whole = text.size() - text.size() % UnitsPerWord;
        for (std::size_t at = 0; at < whole; at += UnitsPerWord) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            hash = std::rotl(hash, 23) + word * multiplier;
        }
        std::uint64_t rest = 0;
        for (std::size_t at = whole; at < text.size(); ++at)
            rest = rest << 8 * sizeof(Unit) | static_cast<std::make_unsigned_t<Unit>>(text[at]);
        return Scramble(std::rotl(hash, 23) + rest * multiplier, multiplier);
    }
};

/// The hash of a standard table keyed by texts that a file chooses.
class SecretTextHash {
public:
    using is_transparent = void;

    explicit SecretTextHash(std::uint64_t multiplier = SecretMultiplier()) : multiplier_(multiplier) {}

    std::size_t operator()(std::string_view text) const noexcept { return ByUnits::Hash(text, multiplier_); }

private:
    std::uint64_t multiplier_;
};

} // namespace Orvane
