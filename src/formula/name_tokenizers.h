#pragma once

#include "formula/tokenizer.h"

#include <optional>
#include <string_view>

// The names of sheets and workbooks are given as written, with their apostrophes still doubled.

namespace Orvane::ExcelFormulas {

constexpr bool IsNameStart(char16_t unit) {
    return IsLetter(unit) || unit == u'\\' || unit == u'_';
}

/// A defined name, without a workbook prefix.
class NameTokenizer : public Tokenizer {
public:
    using Tokenizer::Tokenizer;

    std::optional<std::u16string_view> Read();
};

/// The host's range words, in any case.
class CellRangeDirectionTokenizer : public Tokenizer {
public:
    using Tokenizer::Tokenizer;

    std::optional<RangeCellRefDirection> Read();
};

/// A workbook's name, up to the "!" or "]" that ends it.
class WorkbookNameTokenizer : public Tokenizer {
public:
    using Tokenizer::Tokenizer;

    /// After a rejection it stands where the search ended.
    std::optional<std::u16string_view> Read(bool quoted);
};

/// The prefix of a reference with its "!": `sheet!`, `sheet:sheet!` or `[workbook]sheet!`, quoted or not.
class WorkSheetPrefixTokenizer : public Tokenizer {
public:
    using Tokenizer::Tokenizer;

    std::optional<SheetPrefix> Read();
};

} // namespace Orvane::ExcelFormulas
