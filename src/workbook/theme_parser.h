#pragma once

#include "workbook/colors.h"
#include "xml/dom_fragment_parser.h"

namespace Orvane::Import::Parsers {

enum class ThemeParserState : std::uint8_t { Start, Theme, Done };

/// Appends the colours of a theme's colour scheme. One that cannot be read keeps its place as ColorNone.
class ThemeParser final : public DomFragmentParser {
public:
    explicit ThemeParser(ThemeColorList& colors) : DomFragmentParser(DrawingML), colors_(colors) {}

private:
    void StartOuterElement(const DOM::Element& element) override;
    void EndOuterElement(LocalNameId name) override;
    void ProcessFragment(LocalNameId name, const DOM::Element& root) override;
    void ProcessColorScheme(const DOM::Element& scheme);

    ThemeColorList& colors_;
    ThemeParserState state_ = ThemeParserState::Start;
};

} // namespace Orvane::Import::Parsers
