/*
 * Orvane XLSX: imports one worksheet of a spreadsheet package as table records, and evaluates the formulas and
 * number formats of the host's own tables. This header is valid C and C++.
 *
 * Every call runs to its end on the caller's thread. The library keeps process-wide state without locks, so calls
 * must not overlap. Texts are UTF-16 and end with a NUL; positions in them count code units from 0; lengths are twips.
 */
#ifndef ORVANE_XLSX_H
#define ORVANE_XLSX_H

#include <stddef.h>
#include <stdint.h>

#ifdef _WIN32
#include <windows.h>

#include <oleauto.h>
#elif !defined(__cplusplus)
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#ifdef _WIN32

#define ORVANE_API
typedef wchar_t OrvaneChar;

#else

/* ---- liborvane_platform: what a Windows host shares with the library, for a Linux host --------------------------- */

#define ORVANE_API __attribute__((visibility("default")))
typedef char16_t OrvaneChar;

typedef void* HGLOBAL;
typedef void* HANDLE;
typedef struct OrvaneReferenceDC* HDC;
typedef OrvaneChar* BSTR;

#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)(-1))

enum {
    GMEM_FIXED = 0x00,    /* the handle is the address of the bytes */
    GMEM_MOVEABLE = 0x02, /* GlobalLock gives the address of the bytes */
    GMEM_ZEROINIT = 0x40  /* new bytes are zero */
};

/* A new block, or null. */
ORVANE_API HGLOBAL GlobalAlloc(unsigned flags, size_t size);
/* The resized block with its bytes kept; or null, which leaves the block as it was. A fixed or locked block grows only
 * with GMEM_MOVEABLE, which lets its bytes move. */
ORVANE_API HGLOBAL GlobalReAlloc(HGLOBAL block, size_t size, unsigned flags);
/* The address of the block's bytes; null for an unusable handle or an empty movable block. */
ORVANE_API void* GlobalLock(HGLOBAL block);
/* Ends one lock. Not 0 while the block is still locked. */
ORVANE_API int GlobalUnlock(HGLOBAL block);
/* The block's size in bytes; 0 for an unusable handle. */
ORVANE_API size_t GlobalSize(HGLOBAL block);
/* Releases the block and answers null; answers an unusable handle with itself. */
ORVANE_API HGLOBAL GlobalFree(HGLOBAL block);

/* A copy of the text, with its size in bytes in the 32 bits before it; null for a null text or without memory. */
ORVANE_API BSTR SysAllocString(const OrvaneChar* text);
ORVANE_API void SysFreeString(BSTR text);

/* The descriptor of a seekable file as a file handle; INVALID_HANDLE_VALUE for a negative one. The descriptor stays
 * the host's, and the handle needs no release. */
ORVANE_API HANDLE OrvaneFileHandle(int descriptor);

/* The width in twips of `length` units of `text` in the regular style of the font `face`, whose characters are
 * `height` twips high. A negative width says that the text cannot be measured. */
typedef int32_t (*OrvaneMeasureText)(void* context, const OrvaneChar* face, int32_t height, const OrvaneChar* text,
                                     uint32_t length);

/* A reference device context that measures through `measure`, or null. Release it with OrvaneDeleteReferenceDC. */
ORVANE_API HDC OrvaneCreateReferenceDC(OrvaneMeasureText measure, void* context);
ORVANE_API void OrvaneDeleteReferenceDC(HDC deviceContext);

#endif

/* ---- Statuses ---------------------------------------------------------------------------------------------------- */

typedef uint16_t OrvaneStatus;

enum {
    ORVANE_OK = 0,
    ORVANE_NO_WORKBOOK = 1,           /* unreadable file, no ZIP package, no workbook in it, or no sheet */
    ORVANE_OUT_OF_MEMORY = 3,         /* also a result too large for its 32-bit size, or 4 GB or more left in a file */
    ORVANE_READ_FAILED = 4,           /* empty memory handle, short read, or a damaged part */
    ORVANE_WRITE_FAILED = 5,          /* short write to an output file */
    ORVANE_NOT_CALCULABLE = 8,        /* another sheet, a defined name, or an unsupported function or direction */
    ORVANE_FAILED = 9,                /* bad argument, unknown sheet, malformed content, or a processor fault */
    ORVANE_EXPORT_NOT_SUPPORTED = 10, /* the answer to every valid export call */
    ORVANE_SYNTAX_ERROR = 11,         /* in a formula or a number-format code */
    ORVANE_BAD_REFERENCE = 18,        /* a reference lies outside the table or became #REF! */
    ORVANE_EVALUATION_FAILED = 19,    /* the result is an error value, an array or not finite */
    ORVANE_WRONG_ARGUMENT_COUNT = 20, /* in a function call */
    ORVANE_ROW_COUNT_NEEDED = 21      /* a BELOW range cannot be resolved without the table's row count */
};

/* ---- The host's records ------------------------------------------------------------------------------------------ */

#pragma pack(push, 1)

/* 514 bytes. The reserved bytes are the host's and come back as they were sent. */
typedef struct FilterParameters {
    uint8_t Reserved000[0x14];
    uint32_t PageWidth;  /* out: exchanged with the height for a landscape sheet */
    uint32_t PageHeight; /* out */
    uint8_t Reserved01C[0xCE];
    uint32_t DataSize; /* in: the bytes at pData; if not 0, also the most bytes used of hData */
    HDC ReferenceDC;   /* in: measures in twips; with null, columns and indents get fixed widths */
    uint8_t Reserved0F6[0x80];
    const OrvaneChar* SheetName; /* in: compared exactly; null or empty for the first sheet */
    uint8_t Reserved17E[0x84];
} FilterParameters;

/* 56 bytes. The values mean something to the host only; each is named after its offset. */
typedef struct FilterInfo {
    uint32_t Size; /* in: the size of the caller's record; out: the bytes filled */
    uint32_t Value04;
    uint32_t Value08;
    uint32_t Value0C;
    uint16_t Value10;
    uint16_t Value12;
    uint16_t Value14;
    uint16_t Value16;
    uint16_t Value18;
    uint8_t Reserved[30];
} FilterInfo;

#pragma pack(pop)

/* ---- Filter calls ------------------------------------------------------------------------------------------------
 *
 * The input is the first of these that is given:
 *   hData  a block of global memory. THE LIBRARY FREES IT, also when the call fails, unless its size is 0, or
 *          QB_Import gets a null phOut or a params that cannot be read.
 *   hFile  a file, read from its position to its end and left open; null and INVALID_HANDLE_VALUE mean none.
 *   pData  bytes that stay the caller's.
 *
 * A string list is a fixed block of global memory (the handle is the address) that holds each string with its NUL,
 * then one more NUL. The caller frees it with GlobalFree.
 */

/* Ordinal 5. Imports one worksheet. On success *phOut is a movable block of global memory, the output block, which
 * the caller frees with GlobalFree, and the page size is in *params; otherwise neither is changed. A file's position
 * ends behind the bytes read. `params` may be null.
 * Answers OK, NO_WORKBOOK, OUT_OF_MEMORY, READ_FAILED or FAILED. */
ORVANE_API OrvaneStatus QB_Import(HGLOBAL hData, HANDLE hFile, const uint8_t* pData, HGLOBAL* phOut,
                                  FilterParameters* params);

/* Ordinal 6. Checks its arguments and writes nothing; hSource stays the caller's.
 * Answers FAILED for a null hSource, phOut or pcbOut, READ_FAILED for an empty source, else EXPORT_NOT_SUPPORTED. */
ORVANE_API OrvaneStatus QB_Export(HGLOBAL hSource, HANDLE hFile, HGLOBAL* phOut, FilterParameters* params,
                                  uint32_t* pcbOut);

/* Ordinal 7. Fills the first info->Size bytes of the record, at most 56; nothing for null or a size below 4. */
ORVANE_API void GetFilterInfo(FilterInfo* info);

/* Ordinal 18. The workbook's sheet names as a string list: empty for an input that is no ZIP package, null after any
 * failure. cbData counts the bytes at pData. A file's position is restored. */
ORVANE_API HGLOBAL GetDocumentPartNames(HGLOBAL hData, HANDLE hFile, const uint8_t* pData, uint32_t cbData);

/* ---- Formulas ----------------------------------------------------------------------------------------------------
 *
 * Formulas have no leading "=" and are in R1C1 notation unless a call says otherwise. Cells are numbered from 1 in row
 * order; `cell` is the formula's own. `columns` and `rows` are the table's size, `rows` 0 if it is not known.
 *
 * *out is null unless a result is returned. The caller frees a BSTR with SysFreeString. Besides the statuses named
 * with it, a call answers FAILED for a null pointer or 0 columns, SYNTAX_ERROR, or OUT_OF_MEMORY.
 */

/* Ordinal 10. The cells that the formula reads, ended by 0: reference by reference in text order, a range row by row.
 * The list is a fixed block of global memory that the caller frees with GlobalFree.
 * Answers OK, NOT_CALCULABLE, BAD_REFERENCE or ROW_COUNT_NEEDED. */
ORVANE_API OrvaneStatus GetFormulaInputCells(uint32_t cell, const OrvaneChar* formula, uint32_t columns, uint32_t rows,
                                             uint32_t** out);

/* Ordinal 11. Evaluates the formula and shows the result in `numberFormat` (null or empty: the general format).
 * `values` holds one NUL-terminated text for each cell that GetFormulaInputCells lists, valuesLength units in all.
 * With a null formula the first value is formatted, and the table plays no part.
 * Answers OK, NOT_CALCULABLE, FAILED (too few values, or a call with a wrong number of arguments), BAD_REFERENCE,
 * EVALUATION_FAILED or ROW_COUNT_NEEDED. */
ORVANE_API OrvaneStatus GetFormulaResult(uint32_t cell, const OrvaneChar* formula, const OrvaneChar* numberFormat,
                                         uint32_t columns, uint32_t rows, const OrvaneChar* values,
                                         uint32_t valuesLength, BSTR* out);

enum { ORVANE_R1C1_TO_A1 = 1, ORVANE_A1_TO_R1C1 = 2 };

/* Ordinal 12. The formula in the other notation; an empty formula gives OK and null.
 * Answers OK, NOT_CALCULABLE (unknown direction) or BAD_REFERENCE. */
ORVANE_API OrvaneStatus ConvertFormula(const OrvaneChar* formula, uint32_t cell, uint32_t columns, uint16_t direction,
                                       BSTR* out);

/* Ordinal 13. The formula after the whole rows or columns from fromCell to toCell are inserted (insert is not 0) or
 * deleted. All cell numbers and `columns` describe the table that holds them: after an insertion, before a deletion.
 * Answers OK, NOT_CALCULABLE, FAILED (no whole rows or columns, or the formula's cell among them), ROW_COUNT_NEEDED or
 * BAD_REFERENCE. Where references became #REF!, BAD_REFERENCE comes WITH the updated text. */
ORVANE_API OrvaneStatus UpdateCellReferences(const OrvaneChar* formula, uint32_t cell, uint32_t columns,
                                             uint32_t fromCell, uint32_t toCell, int32_t insert, BSTR* out);

/* Ordinal 14. The names of the functions that can be evaluated, as a string list; null without memory. */
ORVANE_API HGLOBAL GetSupportedFormulaFunctions(void);

enum { ORVANE_NOTATION_A1 = 0, ORVANE_NOTATION_R1C1 = 1 };

/* Ordinal 17. Checks a formula in the notation `mode` (anything but 1 is A1) and tells where it goes wrong.
 * Answers OK with position 0, SYNTAX_ERROR or WRONG_ARGUMENT_COUNT. */
ORVANE_API OrvaneStatus ValidateFormula(const OrvaneChar* formula, uint32_t* errorPosition, uint32_t mode);

/* ---- Number formats ---------------------------------------------------------------------------------------------- */

/* Ordinal 15. The number-format codes to offer a user, as a string list; null without memory. */
ORVANE_API HGLOBAL GetSupportedNumberFormats(void);

/* Ordinal 16. Checks a number-format code and tells where it goes wrong.
 * Answers OK with position 0, SYNTAX_ERROR, OUT_OF_MEMORY, or FAILED for a null pointer. */
ORVANE_API OrvaneStatus ValidateNumberFormat(const OrvaneChar* code, uint32_t* errorPosition);

#ifdef __cplusplus
}
#endif

#endif
