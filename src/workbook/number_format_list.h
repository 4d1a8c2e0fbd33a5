#pragma once

#include "numfmt/number_format.h"
#include "workbook/text_store.h"

#include <cstdint>
#include <map>
#include <string_view>

namespace Orvane::Import {

/// All that a cell needs of its number format, worked out once for all cells.
struct CellNumberFormat {
    /// Null for the general format, and for a code with a syntax error.
    const NumberFormat* parsed = nullptr;
    /// None for the general format.
    StringId hostForm = StringId::None;
};

/// The number formats that a workbook's cell formats can name: the built-in ones and its own.
class NumberFormatList {
public:
    explicit NumberFormatList(TextStore& texts) : texts_(texts) {}

    /// Keeps the first section of the code, unless the code is empty or the id is taken.
    void AddNumberFormat(std::int32_t id, std::u16string_view code);

    std::optional<CellNumberFormat> Find(std::int32_t id);

private:
    CellNumberFormat Resolve(std::u16string_view code);

    TextStore& texts_;
    std::map<std::int32_t, CellNumberFormat> custom_;
};

} // namespace Orvane::Import
