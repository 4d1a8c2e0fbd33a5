/*
 * Looks up number formats by id, built-in ones before those that a workbook adds.
 */
#include "workbook/number_format_list.h"

#include "numfmt/engine.h"
#include "numfmt/format_tables.h"

namespace Orvane::Import {
namespace {

/// Up to the first semicolon that is neither quoted nor escaped.
std::u16string_view FirstFormatCodeSection(std::u16string_view code) {
    bool quoted = false;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == u';' && !quoted) return code.substr(0, i);
        if (code[i] == u'"') quoted = !quoted;
        // Skips the escaped character, so the code 0\;0;-0 is cut to 0\;0.
        if (code[i] == u'\\') ++i;
    }
    return code;
}

} // namespace

void NumberFormatList::AddNumberFormat(std::int32_t id, std::u16string_view code) {
    // Since Find also covers the built-in formats, a workbook cannot redefine one of them, and of
    // several codes for one id the first stays.
    if (!code.empty() && !Find(id)) custom_.emplace(id, Resolve(FirstFormatCodeSection(code)));
}

std::optional<CellNumberFormat> NumberFormatList::Find(std::int32_t id) {
    if (const auto* const builtIn = FindBuiltInNumberFormat(static_cast<std::uint32_t>(id)))
        return Resolve(builtIn->code);
    const auto entry = custom_.find(id);
    if (entry == custom_.end()) return std::nullopt;
    return entry->second;
}

CellNumberFormat NumberFormatList::Resolve(std::u16string_view code) {
    if (code.empty()) return {};
    return {ResolveNumberFormat(code), texts_.AddString(ToHostNumberFormat(code))};
}

} // namespace Orvane::Import
