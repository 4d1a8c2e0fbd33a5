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

struct CellAttributes {
    CellPosition position = NoCellPosition;
    std::int32_t styleIndex = 0;
    CellType valueType = CellType::Number;
};

struct FormulaAttributes {
    FormulaType type = FormulaType::Normal;
    std::optional<CellRange> range;
    std::optional<std::uint32_t> sharedIndex;
};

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

    // A row is kept as it is read and becomes model cells at the end tag that ends it: until then, a tag inside it can
    // still turn it into a section of columns, merged ranges or hyperlinks, as in any fragment.

    enum class CellChildKind : std::uint8_t { Value, Formula, InlineString };

    /// A formula's attributes are the next of rowFormulas_.
    struct CellChild {
        CellChildKind kind;
        /// Where its text lies in rowTexts_.
        std::size_t textStart;
        std::size_t textEnd;
        const DOM::Element* inlineString;
    };

    struct RowCell {
        CellAttributes attributes;
        /// Its children in cellChildren_.
        std::size_t firstChild;
        std::size_t endChild;
    };

    void StartElement(const DOM::Element& element) override;
    bool StartElementInPlace(LocalNameId name, NamespaceId namespaceId, SAXAttrList attributes) override;
    bool StartRowInPlace(NamespaceId namespaceId, SAXAttrList attributes);
    bool StartCellInPlace(NamespaceId namespaceId, SAXAttrList attributes);
    bool StartValueInPlace();
    void EndElement(LocalNameId name, NamespaceId namespaceId) override;
    void Text(std::u16string_view text) override;
    bool TakesText() const override;
    void StartOuterElement(const DOM::Element& element) override;
    void StartWorksheetChild(const DOM::Element& element);
    void EndOuterElement(LocalNameId name) override;
    bool IsFragmentRoot(LocalNameId name) const override;
    bool IsTextElement(LocalNameId name) const override;
    void ProcessFragment(LocalNameId name, const DOM::Element& root) override;

    void OpenRow(const RowInfo& row);
    void StartInRow(const DOM::Element& element);
    void OpenCell(const CellAttributes& attributes);
    void StartCellChild(const DOM::Element& element);
    void StartValue();
    void EndInRow(LocalNameId name);
    /// After the first end tag of a fragment root's name.
    void EndRow(LocalNameId name);
    /// Gives the row as a section a root, once.
    void StartSection();
    /// Its text starts at the end of the row's texts.
    void AddCellChild(CellChildKind kind, const DOM::Element* inlineString = nullptr);
    void AddFormula(const FormulaAttributes& attributes);
    /// Only the row's last child takes text, so the text of each ends where that of the next starts.
    void EndLastText();

    void ProcessCols(const DOM::Element& cols);
    void ProcessMergeCells(const DOM::Element& mergeCells);
    void ProcessHyperlinks(const DOM::Element& hyperlinks);
    /// A row that a fragment holds; it is read as a row that was kept.
    void ProcessRow(const DOM::Element& row);
    void ProcessKeptRow();
    void ProcessCell(const RowCell& cell);
    void ProcessCellChild(const CellChild& child, const CellContext& cell);
    void ProcessFormula(const FormulaAttributes& attributes, std::u16string_view text, const CellContext& cell);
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

    /// The open row's elements in the schema, itself included; 0 outside rows.
    std::size_t rowDepth_ = 0;
    RowInfo rowInfo_;
    /// Those attributes of a row read in place that are read in UTF-16.
    TextBuffer customHeightText_;
    TextBuffer heightText_;
    std::vector<RowCell> rowCells_;
    std::vector<CellChild> cellChildren_;
    std::vector<FormulaAttributes> rowFormulas_;
    /// The formula that the kept row's cells read next.
    std::size_t nextFormula_ = 0;
    TextBuffer rowTexts_;
    /// Whether the row's open child is a c element, and whether that has a child open that it reads.
    bool inCell_ = false;
    bool inCellChild_ = false;
    /// The trees of the row's inline strings, and the t elements open in the current one.
    DOM::Fragment inlineStrings_;
    std::size_t openStringTexts_ = 0;
    /// Those of the row's children that a section would read, below a root that stands for the row; empty until one
    /// comes.
    DOM::Fragment rowAsSection_;
};

} // namespace Parsers
} // namespace Orvane::Import
