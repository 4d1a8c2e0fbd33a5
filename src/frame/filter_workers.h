#pragma once

#include "frame/qb_filter.h"

// The four filter calls for any filter: the host's forms of input, who frees which handle, and what becomes of a
// failure. The arguments are those of the exported functions, and nothing is thrown.

namespace Orvane {

FilterStatus ImportWorker(QbFilter& filter, HGLOBAL hData, HANDLE hFile, const std::uint8_t* pData, HGLOBAL* phOut,
                          FilterParameters* params);

FilterStatus ExportWorker(QbFilter& filter, HGLOBAL hSource, HANDLE hFile, HGLOBAL* phOut, FilterParameters* params,
                          std::uint32_t* pcbOut);

void FillFilterInfo(const QbFilter& filter, FilterInfo* info);

HGLOBAL GetDocumentPartNamesWorker(QbFilter& filter, HGLOBAL hData, HANDLE hFile, const std::uint8_t* pData,
                                   std::uint32_t cbData);

} // namespace Orvane
