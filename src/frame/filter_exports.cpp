// The four exported functions that run through a filter object.

#include "frame/boundary.h"
#include "frame/excel_filter.h"
#include "frame/filter_workers.h"

using namespace Orvane;

// The filter lives for one call, so parameters copied into it do not reach the next. The length of
// `pData` comes from the DataSize in `params`.
OrvaneStatus QB_Import(HGLOBAL hData, HANDLE hFile, const uint8_t* pData, HGLOBAL* phOut, FilterParameters* params) {
    ExcelFilter filter;
    return ToHost(ImportWorker(filter, hData, hFile, pData, phOut, params));
}

OrvaneStatus QB_Export(HGLOBAL hSource, HANDLE hFile, HGLOBAL* phOut, FilterParameters* params, uint32_t* pcbOut) {
    ExcelFilter filter;
    return ToHost(ExportWorker(filter, hSource, hFile, phOut, params, pcbOut));
}

void GetFilterInfo(FilterInfo* info) {
    const ExcelFilter filter;
    FillFilterInfo(filter, info);
}

// There are no parameters here, so the length of `pData` has an argument of its own.
HGLOBAL GetDocumentPartNames(HGLOBAL hData, HANDLE hFile, const uint8_t* pData, uint32_t cbData) {
    ExcelFilter filter;
    return GetDocumentPartNamesWorker(filter, hData, hFile, pData, cbData);
}
