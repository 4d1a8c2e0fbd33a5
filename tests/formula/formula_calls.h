/*
 * Wraps the exported formula functions so that a test can compare one text per call. Each wrapper
 * converts UTF-8 to the host's text, makes the call and puts the status in front of whatever came
 * out. A success therefore reads as the bare result, and output that accompanies a failure shows
 * up too. ExpectAnswers runs such a wrapper over a table.
 */
#pragma once

#include "base/utf8.h"
#include "support/host.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The formula exports with their answers as one text each: the result, a status like "<18>", or the status and then
// the result.

namespace Orvane::Testing {

inline constexpr std::uint32_t A1 = ORVANE_NOTATION_A1;
inline constexpr std::uint32_t R1C1 = ORVANE_NOTATION_R1C1;

inline std::string StatusText(OrvaneStatus status) {
    return status == ORVANE_OK ? "" : '<' + std::to_string(status) + '>';
}

/// "valid", or the status and the position: "<11>3".
inline std::string Validated(std::string_view formula, std::uint32_t mode = A1) {
    // A value no test expects by chance: if the call leaves the position unset, 77 appears in the
    // answer.
    std::uint32_t position = 77;
    const auto status = ValidateFormula(HostText(ToUtf16(formula)), &position, mode);
    return status == ORVANE_OK && position == 0 ? "valid" : StatusText(status) + std::to_string(position);
}

inline std::string Converted(std::string_view formula, std::uint16_t direction, std::uint32_t cell = 1,
                             std::uint32_t columns = 3) {
    BSTR out = nullptr;
    const auto status = ConvertFormula(HostText(ToUtf16(formula)), cell, columns, direction, &out);
    // The string is read even after a failure, so "<18>" alone also proves that no text came with
    // it.
    return StatusText(status) + ToUtf8(TakeString(out).value_or(u""));
}

/// The indices, each followed by a blank.
inline std::string InputCells(std::string_view formula, std::uint32_t cell, std::uint32_t columns, std::uint32_t rows) {
    std::uint32_t* out = nullptr;
    auto answer = StatusText(GetFormulaInputCells(cell, HostText(ToUtf16(formula)), columns, rows, &out));
    // The answer is still empty only on success, so a list must come back exactly then, even if it
    // holds no index.
    EXPECT_EQ(answer.empty(), out != nullptr);
    // Index 0 ends the list, which works because cells count from 1.
    for (const auto* index = out; index && *index != 0; ++index)
        answer += std::to_string(*index) + ' ';
    // The list belongs to the caller once the call returns.
    if (out) GlobalFree(out);
    return answer;
}

struct Change {
    bool insert;
    std::uint32_t fromCell;
    std::uint32_t toCell;
};

inline std::string Updated(std::string_view formula, std::uint32_t cell, Change change, std::uint32_t columns = 3) {
    BSTR out = nullptr;
    const auto status = UpdateCellReferences(HostText(ToUtf16(formula)), cell, columns, change.fromCell, change.toCell,
                                             change.insert, &out);
    return StatusText(status) + ToUtf8(TakeString(out).value_or(u""));
}

// Holds views only, so the texts must outlive the check, as literals do.
struct Case {
    std::string_view formula;
    std::string_view answer;
};

// Takes any callable from a formula to a text. A wrapper with further parameters needs a lambda,
// since default arguments are lost when a function is passed.
template <typename Call>
void ExpectAnswers(const Call& call, std::initializer_list<Case> cases) {
    for (const auto& [formula, answer] : cases)
        EXPECT_EQ(call(formula), answer) << formula;
}

} // namespace Orvane::Testing
