/*
 * Turns a worksheet part into calls on the WorksheetModel. Outside rows, a state machine picks the
 * worksheet's sections, which the base class gathers as fragments. Inside a row, cells, formulas
 * and texts go to flat buffers, and ProcessKeptRow replays them into the model when the row ends,
 * because only the end tag settles whether it was a row. rowDepth_ tells the two ways apart and
 * counts the open schema elements from the row inwards. Start tags come decoded or in place, and
 * both ways must leave the same state behind.
 */
#include "workbook/worksheet_parser.h"

#include "base/element_at.h"
#include "base/narrowing.h"
#include "base/number_text.h"
#include "base/text.h"
#include "numfmt/engine.h"
#include "workbook/iso_date.h"

#include <optional>

namespace Orvane::Import::Parsers {
namespace {

// What is missing or malformed becomes 0 or false, and BeginRow takes the number 0 as the next
// row. A height of 15 points gives 300 twips.
template <typename Unit>
RowInfo MakeRowInfo(std::basic_string_view<Unit> number, std::u16string_view customHeight, std::u16string_view height) {
    return {.number = ParseInt(number).value_or(0),
            .customHeight = ParseBoolean(customHeight).value_or(false),
            .height = RoundToInt32(ParseDouble(height).value_or(0) * TwipsPerPoint)};
}

RowInfo ReadRowAttributes(const DOM::Element& element) {
    const auto text = [&](AttributeNameId name) { return element.AttributeText(SpreadsheetML, name); };
    return MakeRowInfo(text(AttributeName(u"r")), text(AttributeName(u"customHeight")), text(AttributeName(u"ht")));
}

/// The values of a row element's attributes that ReadRowAttributes reads, the first of each name as AttributeText
/// finds them, in the reader's text.
struct RowAttributeTexts {
    void operator()(AttributeNameId name, NamespaceId namespaceId, SaxText value) {
        if (!SpreadsheetML.Has(namespaceId)) return;
        auto* const text = name == AttributeName(u"r")              ? &number
                           : name == AttributeName(u"customHeight") ? &customHeight
                           : name == AttributeName(u"ht")           ? &height
                                                                    : nullptr;
        if (text && !*text) *text = value;
    }

    std::optional<SaxText> number;
    std::optional<SaxText> customHeight;
    std::optional<SaxText> height;
};

std::u16string_view InUtf16(std::optional<SaxText> attribute, TextBuffer& buffer) {
    buffer.Clear();
    const auto text = attribute.value_or(SaxText());
    buffer.Extend(DecodeSaxText(text, buffer.Append(text.size())));
    return buffer.View();
}

/// Reads the attributes of a c element one by one, decoded or in the reader's text: their valid values are ASCII, and
/// each reading treats the bytes of other characters as it treats their units.
struct CellAttributeReader {
    template <typename Unit>
    void operator()(AttributeNameId name, NamespaceId namespaceId, std::basic_string_view<Unit> value) {
        if (!SpreadsheetML.Has(namespaceId)) return;
        switch (name) {
        case AttributeName(u"r"): cell.position = ParseCellReference(value); break;
        // A style or type that cannot be read leaves the earlier value, at first the default. The
        // reference above is taken as it parses, and BeginCell handles one that is not valid.
        case AttributeName(u"s"): cell.styleIndex = ParseInt(value).value_or(cell.styleIndex); break;
        case AttributeName(u"t"): cell.valueType = FindCellType(value).value_or(cell.valueType); break;
        default: break;
        }
    }

    CellAttributes cell;
};

CellAttributes ReadCellAttributes(const DOM::Element& element) {
    // The same reader serves StartCellInPlace, so a repeated attribute has the same effect
    // whichever way the tag came.
    CellAttributeReader reader;
    for (const auto& [name, namespaceId, value] : element.attributes)
        reader(name, namespaceId, value);
    return reader.cell;
}

FormulaAttributes ReadFormulaAttributes(const DOM::Element& element) {
    const auto text = [&](AttributeNameId name) { return element.AttributeText(SpreadsheetML, name); };
    return {.type = FindFormulaType(text(AttributeName(u"t"))).value_or(FormulaType::Normal),
            .range = ParseCellRange(text(AttributeName(u"ref"))),
            .sharedIndex = ParseUInt(text(AttributeName(u"si")))};
}

/// The children of a row that a section reads when the row turns out to be one.
bool IsSectionItem(LocalNameId name) {
    return name == LocalName(u"col") || name == LocalName(u"mergeCell") || name == LocalName(u"hyperlink");
}

} // namespace

void WorksheetParser::StartElement(const DOM::Element& element) {
    // An unknown name means a phonetic run only inside an inline string, hence the flag. Elsewhere
    // such an element takes the normal way.
    if (phoneticRuns_.Start(inInlineString_ && IsPhoneticRun(element))) return;
    const bool inSchema = SpreadsheetML.Has(element.namespaceId);
    // Set in a fragment too, because a fragment that began as another section may still end as a
    // row with cells.
    if (element.name == LocalName(u"is") && (rowDepth_ > 0 || IsInFragment()) && inSchema) inInlineString_ = true;
    if (rowDepth_ == 0)
        DomFragmentParser::StartElement(element);
    else if (inSchema)
        StartInRow(element);
}

bool WorksheetParser::StartElementInPlace(LocalNameId name, NamespaceId namespaceId, SAXAttrList attributes) {
    // Rows, cells and their values are nearly all the tags of a sheet. Elsewhere they take the general way.
    if (!SpreadsheetML.Has(namespaceId)) return false;
    // At depth 1 just the row is open, so this c is its direct child. A v at depth 2 needs inCell_
    // as well, since the open child of the row may be something other than a c.
    if (name == LocalName(u"c") && rowDepth_ == 1) return StartCellInPlace(namespaceId, attributes);
    if (name == LocalName(u"v") && rowDepth_ == 2 && inCell_) return StartValueInPlace();
    if (name == LocalName(u"row") && rowDepth_ == 0 && state_ == WorksheetParserState::SheetData && !IsInFragment())
        return StartRowInPlace(namespaceId, attributes);
    // No state has changed up to here, so StartElement can take the same tag from the beginning.
    return false;
}

// These take their tags as StartElement, and StartInRow or StartOuterElement, would.

bool WorksheetParser::StartRowInPlace(NamespaceId namespaceId, SAXAttrList attributes) {
    if (phoneticRuns_.Start(false)) return true;
    RowAttributeTexts texts;
    VisitAttributes(attributes, namespaceId, texts);
    // The two decoded views are in use at the same time, so each has a buffer of its own; with a
    // shared one, the second call would clear the text of the first.
    OpenRow(MakeRowInfo(texts.number.value_or(SaxText()), InUtf16(texts.customHeight, customHeightText_),
                        InUtf16(texts.height, heightText_)));
    return true;
}

bool WorksheetParser::StartCellInPlace(NamespaceId namespaceId, SAXAttrList attributes) {
    if (phoneticRuns_.Start(false)) return true;
    // Raised here because this way does not pass through StartInRow; EndInRow lowers it again for
    // either way.
    ++rowDepth_;
    CellAttributeReader reader;
    VisitAttributes(attributes, namespaceId, reader);
    OpenCell(reader.cell);
    return true;
}

bool WorksheetParser::StartValueInPlace() {
    if (phoneticRuns_.Start(false)) return true;
    ++rowDepth_;
    StartValue();
    return true;
}

void WorksheetParser::EndElement(LocalNameId name, NamespaceId namespaceId) {
    if (phoneticRuns_.End()) return;
    // Elements of other namespaces are passed over in a row at both ends. Counting them at one end
    // alone would shift rowDepth_, and later cells would be taken for something else.
    const bool inSchema = SpreadsheetML.Has(namespaceId);
    if (name == LocalName(u"is") && inSchema) inInlineString_ = false;
    if (rowDepth_ == 0)
        DomFragmentParser::EndElement(name, namespaceId);
    else if (inSchema)
        EndInRow(name);
}

void WorksheetParser::Text(std::u16string_view text) {
    if (rowDepth_ == 0) return DomFragmentParser::Text(text);
    if (inlineStrings_.Current()) return inlineStrings_.AppendText(text);
    rowTexts_.Add(text);
}

// In a row, text is wanted inside a v or f, and in an inline string inside a t. A child that
// StartCellChild does not keep leaves inCellChild_ false: its text would otherwise land in
// rowTexts_ and lengthen the child before it, whose text ends where the next one begins.
bool WorksheetParser::TakesText() const {
    if (rowDepth_ == 0) return DomFragmentParser::TakesText();
    if (inlineStrings_.Current()) return openStringTexts_ > 0;
    return inCellChild_ && cellChildren_.back().kind != CellChildKind::InlineString;
}

void WorksheetParser::OpenRow(const RowInfo& row) {
    rowDepth_ = 1;
    rowInfo_ = row;
    rowCells_.clear();
    cellChildren_.clear();
    rowFormulas_.clear();
    rowTexts_.Clear();
    // cellChildren_ points to elements of inlineStrings_, which must therefore last until the row
    // has been processed. Both are emptied here, when the next row opens.
    if (inlineStrings_.Root()) inlineStrings_.Clear();
    if (rowAsSection_.Root()) rowAsSection_.Clear();
    inCell_ = inCellChild_ = false;
}

void WorksheetParser::StartInRow(const DOM::Element& element) {
    // Counted first, so the tests below see the element's own depth: 2 for a cell, 3 for a child
    // of a cell.
    ++rowDepth_;
    if (inlineStrings_.Current()) {
        inlineStrings_.AppendChild(element);
        // Counted rather than flagged, so that text is still taken after a t nested in another has
        // ended.
        if (element.name == LocalName(u"t")) ++openStringTexts_;
    } else if (rowDepth_ == 2 && element.name == LocalName(u"c")) {
        OpenCell(ReadCellAttributes(element));
    } else if (rowDepth_ == 2 && IsSectionItem(element.name)) {
        // Set aside in case the end tag names a section; a row that ends as a row does not look at
        // it. The item is closed at once, so its children are not kept.
        StartSection();
        rowAsSection_.AppendChild(element);
        rowAsSection_.EndElement();
    } else if (rowDepth_ == 3 && inCell_) {
        StartCellChild(element);
    }
}

inline void WorksheetParser::OpenCell(const CellAttributes& attributes) {
    // Both bounds start at the same place, so a cell without children has an empty range;
    // AddCellChild moves the end. A cell with f and v followed by one with v gives the ranges 0 to
    // 2 and 2 to 3.
    rowCells_.push_back({attributes, cellChildren_.size(), cellChildren_.size()});
    inCell_ = true;
}

void WorksheetParser::StartCellChild(const DOM::Element& element) {
    switch (element.name) {
    case LocalName(u"v"): StartValue(); break;
    case LocalName(u"f"):
        // The child is recorded before its text is sent on, because its start is the size of
        // rowTexts_ at that moment.
        AddFormula(ReadFormulaAttributes(element));
        SendTextTo(rowTexts_);
        break;
    case LocalName(u"is"):
        inlineStrings_.AppendChild(element);
        openStringTexts_ = 0;
        AddCellChild(CellChildKind::InlineString, inlineStrings_.Current());
        break;
    default: break;
    }
}

void WorksheetParser::StartValue() {
    AddCellChild(CellChildKind::Value);
    // Text would reach Text, which appends it there.
    SendTextTo(rowTexts_);
}

void WorksheetParser::StartSection() {
    // A section reads only the items below its root, so the row's own element and attributes need no copy.
    if (!rowAsSection_.Root()) rowAsSection_.AppendChild({LocalName(u"row"), {}, {}});
}

void WorksheetParser::AddFormula(const FormulaAttributes& attributes) {
    // The attributes lie in the order of the Formula children, and ProcessCellChild relies on this
    // to pair them by counting.
    rowFormulas_.push_back(attributes);
    AddCellChild(CellChildKind::Formula);
}

inline void WorksheetParser::AddCellChild(CellChildKind kind, const DOM::Element* inlineString) {
    // The texts of a row lie end to end. An f of "A1+1" and a v of "3" take the offsets 0 to 4 and
    // 4 to 5: adding the v closes the f, and ProcessKeptRow closes the last child. Offsets, unlike
    // views, hold even if the buffer moves as it grows.
    EndLastText();
    const auto textStart = rowTexts_.Size();
    cellChildren_.push_back({kind, textStart, textStart, inlineString});
    rowCells_.back().endChild = cellChildren_.size();
    inCellChild_ = true;
}

void WorksheetParser::EndInRow(LocalNameId name) {
    // As for a fragment, the first end tag of a fragment root's name ends the row, and its name says what it was.
    if (IsFragmentRoot(name)) return EndRow(name);
    if (inlineStrings_.Current()) {
        if (name == LocalName(u"t")) --openStringTexts_;
        inlineStrings_.EndElement();
    }
    // The depth is still that of the element that ends: 3 for a child of a cell, 2 for the cell
    // itself.
    if (rowDepth_ == 3) inCellChild_ = false;
    if (rowDepth_ == 2) inCell_ = false;
    --rowDepth_;
}

// Apart, so that the other end tags in a row need no frame.
[[gnu::noinline]] void WorksheetParser::EndRow(LocalNameId name) {
    // Set outright instead of counted down, because the end tag that closes the row may come at
    // any depth. Whatever was still open inside is given up.
    rowDepth_ = 0;
    if (name == LocalName(u"row")) return ProcessKeptRow();
    // A row without section items has no root yet, and the call below needs one.
    StartSection();
    ProcessFragment(name, *rowAsSection_.Root());
}

void WorksheetParser::StartOuterElement(const DOM::Element& element) {
    switch (state_) {
    case WorksheetParserState::Start:
        if (element.name == LocalName(u"worksheet")) state_ = WorksheetParserState::Worksheet;
        break;
    case WorksheetParserState::Worksheet: StartWorksheetChild(element); break;
    case WorksheetParserState::SheetData:
        // Reached when the row's tag did not come in place; OpenRow gives both ways the same
        // start.
        if (element.name == LocalName(u"row")) OpenRow(ReadRowAttributes(element));
        break;
    case WorksheetParserState::Done: break;
    }
}

void WorksheetParser::StartWorksheetChild(const DOM::Element& element) {
    switch (element.name) {
    case LocalName(u"cols"):
    case LocalName(u"mergeCells"):
    case LocalName(u"hyperlinks"): BeginFragment(element); break;
    case LocalName(u"sheetData"): state_ = WorksheetParserState::SheetData; break;
    // This and the page elements are read from their start tags alone, so no fragment is gathered
    // for them.
    case LocalName(u"sheetFormatPr"): ProcessSheetFormatPr(element); break;
    case LocalName(u"pageMargins"): model_.page.ProcessPageMargins(element); break;
    case LocalName(u"pageSetup"): model_.page.ProcessPageSetup(element); break;
    default: break;
    }
}

void WorksheetParser::EndOuterElement(LocalNameId name) {
    if (state_ == WorksheetParserState::Worksheet && name == LocalName(u"worksheet"))
        state_ = WorksheetParserState::Done;
    // Back to Worksheet and not on to Done, because merged cells and hyperlinks follow the sheet
    // data and are still to be read.
    if (state_ == WorksheetParserState::SheetData && name == LocalName(u"sheetData"))
        state_ = WorksheetParserState::Worksheet;
}

bool WorksheetParser::IsFragmentRoot(LocalNameId name) const {
    // The row is listed although StartOuterElement begins no fragment for it: its end tag must
    // close an open row, and can also end a fragment that began as a section.
    return name == LocalName(u"row") || name == LocalName(u"cols") || name == LocalName(u"mergeCells") ||
           name == LocalName(u"hyperlinks");
}

bool WorksheetParser::IsTextElement(LocalNameId name) const {
    return name == LocalName(u"v") || name == LocalName(u"f") || name == LocalName(u"t");
}

void WorksheetParser::ProcessFragment(LocalNameId name, const DOM::Element& root) {
    switch (name) {
    case LocalName(u"cols"): ProcessCols(root); break;
    case LocalName(u"mergeCells"): ProcessMergeCells(root); break;
    case LocalName(u"hyperlinks"): ProcessHyperlinks(root); break;
    // For a fragment that began as a section but ended as a row. Other rows go from OpenRow to
    // ProcessKeptRow without a DOM.
    default: ProcessRow(root); break;
    }
}

void WorksheetParser::ProcessCols(const DOM::Element& cols) {
    for (const auto& col : cols.GetChildElementsByName(LocalName(u"col"))) {
        if (const auto format = MakeColumnFormat(col, resources_.cellXfs)) model_.columnFormats.push_back(*format);
    }
}

void WorksheetParser::ProcessMergeCells(const DOM::Element& mergeCells) {
    for (const auto& mergeCell : mergeCells.GetChildElementsByName(LocalName(u"mergeCell"))) {
        if (const auto range = ParseCellRange(mergeCell.AttributeText(SpreadsheetML, AttributeName(u"ref"))))
            model_.ApplyMergeRange(*range);
    }
}

void WorksheetParser::ProcessHyperlinks(const DOM::Element& hyperlinks) {
    for (const auto& hyperlink : hyperlinks.GetChildElementsByName(LocalName(u"hyperlink"))) {
        const auto* const link =
            relationships_.FindRelationshipById(hyperlink.AttributeText(DocumentRelationships, AttributeName(u"id")));
        // Links to a place inside the workbook, and those without a target, are left out.
        if (!link || link->targetMode != TargetMode::External || link->target.empty()) continue;
        // A link over a range goes to its first corner: "B2:C4" links B2 alone. A corner that is
        // no valid reference is ignored by ApplyHyperlink.
        const auto corners = StringTokenizer(u":").Split(hyperlink.AttributeText(SpreadsheetML, AttributeName(u"ref")));
        if (!corners.empty()) model_.ApplyHyperlink(ParseCellReference(corners.front()), link->target);
    }
}

void WorksheetParser::ProcessRow(const DOM::Element& row) {
    // Fills the buffers that OpenRow and StartInRow fill, so ProcessKeptRow serves both ways. They
    // may still hold the row before and are emptied first. The inline strings stay in the fragment
    // and are read before this method returns.
    rowInfo_ = ReadRowAttributes(row);
    rowCells_.clear();
    cellChildren_.clear();
    rowFormulas_.clear();
    rowTexts_.Clear();
    for (const auto& cell : row.GetChildElementsByName(LocalName(u"c"))) {
        rowCells_.push_back({ReadCellAttributes(cell), cellChildren_.size(), cellChildren_.size()});
        for (const auto& child : cell.GetChildElements()) {
            switch (child.name) {
            case LocalName(u"v"):
                AddCellChild(CellChildKind::Value);
                rowTexts_.Add(child.GetTextContent(contentBuffer_));
                break;
            case LocalName(u"f"):
                AddFormula(ReadFormulaAttributes(child));
                rowTexts_.Add(child.GetTextContent(contentBuffer_));
                break;
            case LocalName(u"is"): AddCellChild(CellChildKind::InlineString, &child); break;
            default: break;
            }
        }
    }
    ProcessKeptRow();
}

void WorksheetParser::EndLastText() {
    if (!cellChildren_.empty()) cellChildren_.back().textEnd = rowTexts_.Size();
}

void WorksheetParser::ProcessKeptRow() {
    // The last child has no follower to close its text. Without this call its text would be empty.
    EndLastText();
    nextFormula_ = 0;
    model_.BeginRow(rowInfo_);
    for (const auto& cell : rowCells_)
        ProcessCell(cell);
}

void WorksheetParser::ProcessCell(const RowCell& rowCell) {
    const auto [position, styleIndex, type] = rowCell.attributes;
    const auto* const format = ElementAt(resources_.cellXfs, styleIndex);
    const auto* const numberFormat = format ? format->numberFormat.parsed : nullptr;
    // The context takes the position that BeginCell returns, not the one in the file. The two
    // differ when a reference is missing or points backwards, and formulas are converted for the
    // place where the cell really is.
    const CellContext context{type, numberFormat, model_.BeginCell(position, format, type)};
    for (std::size_t child = rowCell.firstChild; child < rowCell.endChild; ++child)
        ProcessCellChild(cellChildren_[child], context);

    // The host would read the text of a date as a number.
    auto& cell = model_.CurrentCell();
    if (cell.IsValue() && numberFormat && numberFormat->Category() == NumberFormatCategory::DateTime)
        cell.valueType = CellType::SharedString;
}

void WorksheetParser::ProcessCellChild(const CellChild& child, const CellContext& cell) {
    const auto text = rowTexts_.View().substr(child.textStart, child.textEnd - child.textStart);
    switch (child.kind) {
    case CellChildKind::Value: return ProcessValue(text, cell);
    // The index must advance for each Formula child, even one that adds nothing; otherwise the
    // later formulas of the row would get the attributes of their predecessors.
    case CellChildKind::Formula: return ProcessFormula(rowFormulas_[nextFormula_++], text, cell);
    case CellChildKind::InlineString: return ProcessInlineString(*child.inlineString, cell);
    }
}

void WorksheetParser::ProcessFormula(const FormulaAttributes& attributes, std::u16string_view text,
                                     const CellContext& cell) {
    const auto [type, range, sharedIndex] = attributes;
    // An f with text is converted by itself, whatever its type. One without text matters only as a
    // follower of a shared formula.
    if (!text.empty()) {
        const auto formula = ConvertFormula(text, cell.position);
        // Added even when the conversion gave None, so that a follower can tell a master whose
        // formula was dropped from one that is not there, which gives NA().
        sharedFormulas_.Add(formula, sharedIndex, range);
        if (formula != StringId::None) model_.SetFormula(formula);
    } else if (type == FormulaType::Shared) {
        // Where the master's formula was dropped, the follower keeps its value without one, as the master does.
        const auto master = sharedFormulas_.FindSharedFormula(sharedIndex, cell.position);
        if (!master)
            model_.SetFormula(resources_.texts.AddString(u"NA()"));
        else if (*master != StringId::None)
            model_.SetFormula(*master);
    }
}

StringId WorksheetParser::ConvertFormula(std::u16string_view text, CellPosition base) {
    using ExcelFormulas::InferredResultType;
    const auto [converted, resultType] = formulaConverter_.Convert(text, base, resources_.externalWorkbookNames);

    auto& cell = model_.CurrentCell();
    // Changes the model's cell but not the CellContext, so a v after this f is still read by the
    // type in the file. A FormulaString cell whose formula yields a number becomes a Number, and
    // its text is still added as written.
    if (cell.IsValue() && resultType != InferredResultType::Undecided)
        cell.valueType = resultType == InferredResultType::Number ? CellType::Number : CellType::SharedString;
    // An empty result means that the formula is dropped, and the cell keeps just its value.
    return converted.empty() ? StringId::None : resources_.texts.AddString(converted);
}

void WorksheetParser::ProcessInlineString(const DOM::Element& element, const CellContext& cell) {
    // ProcessValue ignores a v in a cell of this type, so the text comes from one of the two and
    // not from both.
    if (cell.type == CellType::InlineString)
        model_.AppendRuns(resources_.texts.FromElement(element, resources_.themeColors));
}

void WorksheetParser::ProcessValue(std::u16string_view text, const CellContext& cell) {
    switch (cell.type) {
    case CellType::Boolean: return AddBooleanValue(text);
    case CellType::Number:
        // Most whole numbers show as they are written, with no copy before the one that the store keeps.
        if (ShowsAsWritten(text, cell.numberFormat)) return AppendText(text);
        return AddNumberValue(text, cell.numberFormat);
    case CellType::Date: return AddDateValue(text, cell.numberFormat);
    case CellType::SharedString: return AddSharedString(text);
    case CellType::FormulaString: return AppendText(text);
    // An error adds no text; its cell can still get a formula from ProcessFormula.
    case CellType::Error:
    case CellType::InlineString: return;
    }
}

void WorksheetParser::AddBooleanValue(std::u16string_view text) {
    // A text that is no boolean leaves the cell without text.
    if (const auto value = ParseBoolean(text)) AppendText(ExcelFormulas::LogicalText(*value));
}

void WorksheetParser::AddSharedString(std::u16string_view index) {
    // An index that does not parse or has no entry adds nothing. The runs already lie in a
    // TextStore, so they are passed on without FromValue.
    if (const auto* const string = ElementAt(resources_.sharedStrings, ParseInt(index))) model_.AppendRuns(*string);
}

template <typename Value>
void WorksheetParser::AddNumberValue(Value value, const NumberFormat* format) {
    formatted_.clear();
    FormatCellValue(formatted_, value, format);
    // The length of the result is charged, not that of the value, because a format can make a long
    // text of a short number.
    formattingBudget_.Charge(formatted_.size());
    AppendText(formatted_);
}

void WorksheetParser::AddDateValue(std::u16string_view text, const NumberFormat* format) {
    // A date that parses is formatted like a number, from its serial. Any other text is shown as
    // the file has it.
    if (const auto serial = ParseIsoDateTime(text)) return AddNumberValue(*serial, format);
    AppendText(text);
}

void WorksheetParser::AppendText(std::u16string_view text) {
    // The model keeps a pointer to the text, whereas rowTexts_ and formatted_ are soon used again,
    // so the store's lasting copy is passed on.
    model_.AppendText(resources_.texts.FromValue(text));
}

} // namespace Orvane::Import::Parsers
