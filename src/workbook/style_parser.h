#pragma once

#include "workbook/cell_format.h"
#include "workbook/skipped_elements.h"
#include "xml/dom_fragment_parser.h"

#include <optional>
#include <vector>

namespace Orvane::Import::Parsers {

enum class StyleParserState : std::uint8_t { Start, StyleSheet, Done };

/// Appends the cell formats of the styles part, and makes the font of its Normal style the process's default font.
class StyleParser final : public DomFragmentParser {
public:
    StyleParser(std::vector<CellFormat>& cellXfs, TextStore& texts, const ThemeColorList& themeColors)
        : DomFragmentParser(SpreadsheetML), cellXfs_(cellXfs), themeColors_(themeColors),
          lists_{NumberFormatList(texts)} {}

private:
    void StartElement(const DOM::Element& element) override;
    void EndElement(LocalNameId name, NamespaceId namespaceId) override;
    void StartOuterElement(const DOM::Element& element) override;
    void EndOuterElement(LocalNameId name) override;
    bool IsFragmentRoot(LocalNameId name) const override;
    void ProcessFragment(LocalNameId name, const DOM::Element& root) override;

    void ProcessNumFmt(const DOM::Element& element);
    void ProcessFont(const DOM::Element& element);
    void ProcessFill(const DOM::Element& element);
    void ProcessBorder(const DOM::Element& element);
    void ProcessCellStyleXf(const DOM::Element& element);
    void ProcessCellXf(const DOM::Element& element);
    void ProcessCellStyle(const DOM::Element& element);

    /// A list of the part, and what to do with each of its items.
    struct Section {
        LocalNameId name;
        LocalNameId itemName;
        void (StyleParser::*processItem)(const DOM::Element&);
    };
    static const Section* FindSection(LocalNameId name);

    std::vector<CellFormat>& cellXfs_;
    const ThemeColorList& themeColors_;
    StyleLists lists_;
    std::vector<CellFormat> parentStyles_;
    std::optional<QBLogFont> normalFont_;
    StyleParserState state_ = StyleParserState::Start;
    /// The children of styleSheet that are not read.
    SkippedElements ignored_;
};

} // namespace Orvane::Import::Parsers
