#pragma once

#include "base/expansion_budget.h"
#include "formula/import_conversion.h"
#include "package/relationships.h"
#include "workbook/shared_formulas.h"
#include "workbook/skipped_elements.h"
#include "workbook/worksheet_model.h"
#include "xml/dom_fragment_parser.h"

#include <string>
#include <vector>

namespace Orvane::Import {

/// The workbook that formulas write as "[n]" is the n-th; a link to anything else has the empty name.
using ExternalWorkbookNameList = std::vector<std::u16string_view>;

/// What a worksheet takes from the other parts of its workbook.
struct WorkbookResources {
    TextStore texts;
    ThemeColorList themeColors;
    std::vector<StringItem> sharedStrings;
    std::vector<CellFormat> cellXfs;
    ExternalWorkbookNameList externalWorkbookNames;
};

namespace Parsers {

enum class WorksheetParserState : std::uint8_t { Start, Worksheet, SheetData, Done };

/// Reads a worksheet part into a model, which then points into the resources and the sheet's relationships.
class WorksheetParser final : public DomFragmentParser {
public:
    WorksheetParser(WorksheetModel& model, WorkbookResources& resources, const RelationshipList& relationships)
        : DomFragmentParser(SpreadsheetML), model_(model), resources_(resources), relationships_(relationships) {}

private:
    /// What the children of a c element need of it.
    struct CellContext {
        /// As written; a formula may change that of the model's cell.
        CellType type;
        const NumberFormat* numberFormat;
        CellPosition position;
    };

    void StartElement(const DOM::Element& element) override;
    void EndElement(LocalNameId name, NamespaceId namespaceId) override;
    void StartOuterElement(const DOM::Element& element) override;
    void StartWorksheetChild(const DOM::Element& element);
    void EndOuterElement(LocalNameId name) override;
    bool IsFragmentRoot(LocalNameId name) const override;
    bool IsTextElement(LocalNameId name) const override;
    void ProcessFragment(LocalNameId name, const DOM::Element& root) override;

    void ProcessCols(const DOM::Element& cols);
    void ProcessMergeCells(const DOM::Element& mergeCells);
    void ProcessHyperlinks(const DOM::Element& hyperlinks);
    void ProcessRow(const DOM::Element& row);
    void ProcessCell(const DOM::Element& element);
    void ProcessCellChildren(const DOM::Element& element, const CellContext& cell);
    void ProcessFormula(const DOM::Element& element, const CellContext& cell);
    StringId ConvertFormula(std::u16string_view text, CellPosition base);
    void ProcessInlineString(const DOM::Element& element, const CellContext& cell);
    void ProcessValue(std::u16string_view text, const CellContext& cell);
    void AddBooleanValue(std::u16string_view text);
    void AddSharedString(std::u16string_view index);
    /// Of a number or its text.
    template <typename Value>
    void AddNumberValue(Value value, const NumberFormat* format);
    void AddDateValue(std::u16string_view text, const NumberFormat* format);
    void AppendText(std::u16string_view text);

    WorksheetModel& model_;
    WorkbookResources& resources_;
    const RelationshipList& relationships_;
    WorksheetParserState state_ = WorksheetParserState::Start;
    /// Whether an is element is open.
    bool inInlineString_ = false;
    SkippedElements phoneticRuns_;
    SharedFormulas sharedFormulas_;
    ExcelFormulas::ImportFormulaConverter formulaConverter_;
    std::u16string contentBuffer_;
    std::u16string formatted_;
    ExpansionBudget formattingBudget_;
};

} // namespace Parsers
} // namespace Orvane::Import
