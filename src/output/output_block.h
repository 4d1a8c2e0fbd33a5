#pragma once

#include "platform/global_memory.h"
#include "workbook/worksheet_model.h"

namespace Orvane::Import {

/// The worksheet as one movable block of the host's records, which the caller owns.
///
/// Fails with FilterStatus::OutOfMemory when the block would not fit its 32-bit size, and with FilterStatus::Failed
/// when a count does not fit its 16 bits, such as the text of rows that a merged range binds together.
GlobalHandle BuildOutput(const WorksheetModel& model, TextStore& texts);

} // namespace Orvane::Import
