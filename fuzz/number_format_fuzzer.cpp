// The input's lines are a number-format code and the values to show with it.

#include "checks.h"

#include "numfmt/engine.h"

using namespace Orvane::Fuzzing;

namespace {

std::optional<std::u16string> Format(const std::u16string& value, const char16_t* code) {
    BSTR text = nullptr;
    RequireOneOf(
        GetFormulaResult(1, nullptr, code, 1, 1, value.c_str(), static_cast<std::uint32_t>(value.size() + 1), &text),
        {ORVANE_OK});
    Require(text != nullptr, "every value can be shown");
    return Take(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto lines = Lines(data, size, 2);
    const auto& code = lines[0];

    std::uint32_t position = ~0U;
    const auto status = ValidateNumberFormat(code.c_str(), &position);
    RequireOneOf(status, {ORVANE_OK, ORVANE_SYNTAX_ERROR});
    Require(position <= (status == ORVANE_OK ? 0 : code.size()), "an error lies in the code");

    for (auto value = lines.begin() + 1; value != lines.end(); ++value) {
        const auto text = Format(*value, code.c_str());
        if (status != ORVANE_OK) Require(text == Format(*value, nullptr), "a bad code shows the general format");
    }

    // Only an import empties the cache, which would otherwise keep every code of the run.
    Orvane::ClearNumberFormatParseCache();
    return 0;
}
