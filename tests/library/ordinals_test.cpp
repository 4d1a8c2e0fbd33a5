/*
 * Loads the built DLL and checks that its functions are found at fixed ordinals, that the ordinals
 * in the gap and beside the range stay empty, and that a fault during an import called through its
 * ordinal comes back as a status.
 */
#include <orvane/xlsx.h>

#include <gtest/gtest.h>

namespace {

TEST(Library, LoadsWithEachFunctionAtItsOrdinal) {
    HMODULE library = LoadLibraryW(L"orvane_xlsx.dll");
    ASSERT_NE(library, nullptr);

    const std::pair<int, const char*> exports[] = {
        {5, "QB_Import"},
        {6, "QB_Export"},
        {7, "GetFilterInfo"},
        {10, "GetFormulaInputCells"},
        {11, "GetFormulaResult"},
        {12, "ConvertFormula"},
        {13, "UpdateCellReferences"},
        {14, "GetSupportedFormulaFunctions"},
        {15, "GetSupportedNumberFormats"},
        {16, "ValidateNumberFormat"},
        {17, "ValidateFormula"},
        {18, "GetDocumentPartNames"},
    };
    for (const auto& [ordinal, name] : exports) {
        // Checked first, because two failed lookups would compare as equal in the next line.
        EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
        EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCEA(ordinal)), GetProcAddress(library, name)) << name;
    }
    for (const int unassigned : {4, 8, 9, 19})
        EXPECT_EQ(GetProcAddress(library, MAKEINTRESOURCEA(unassigned)), nullptr);

    // A fault, and with it an exception, inside the DLL's own copy of the run-time library.
    const auto import =
        reinterpret_cast<decltype(&QB_Import)>(reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(5))));
    // Claims 100 bytes at an address in the lowest pages, which Windows never maps, so reading
    // them faults.
    FilterParameters params{};
    params.DataSize = 100;
    HGLOBAL out = nullptr;
    EXPECT_EQ(import(nullptr, nullptr, reinterpret_cast<const uint8_t*>(0x1000), &out, &params), ORVANE_FAILED);

    EXPECT_TRUE(FreeLibrary(library));
}

} // namespace
