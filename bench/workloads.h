#pragma once

#include "support/workbook_builder.h"

// Workbooks of any number of rows. The same number always gives the same workbook.

namespace Orvane::Testing {

/// Ten columns: an id, three shared strings (one unique to its row), a date, a quantity, a price, a percentage, a
/// formula with its value, and a boolean.
Workbook Ledger(unsigned rows);

// Each of these has something in every row that a linear search would make slow.
Workbook SharedFormulaSheet(unsigned rows);
Workbook MergeSheet(unsigned rows);
Workbook HyperlinkSheet(unsigned rows);
Workbook DistinctFontSheet(unsigned rows);
Workbook MostlyEmptySheet(unsigned rows);

} // namespace Orvane::Testing
