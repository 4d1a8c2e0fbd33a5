/*
 * Exercises the exported calls for import, sheet names, export and filter information as a host
 * would make them. Much of it is about ownership: which calls free the memory handle they are
 * given, when it stays with the caller, and where a file's position is left. Other tests fill
 * structures and outputs with known values first, so that an unexpected write shows. Packages are
 * built in memory from parts, and ImportFrom checks on each call that a block comes back exactly
 * when the status is OK.
 */
#include "frame/excel_filter.h"
#include "frame/filter_workers.h"
#include "support/import.h"
#include "support/system.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Orvane {
namespace {

using namespace Testing;
using Names = std::vector<std::u16string>;

const std::string Landscape = Zip(MakeParts({.sheet = "<pageSetup orientation='landscape'/>"}));

/// Imports and frees the block.
OrvaneStatus ImportFrom(HGLOBAL hData, HANDLE hFile, const std::uint8_t* pData, std::uint32_t dataSize = 0) {
    FilterParameters params{};
    params.DataSize = dataSize;
    HGLOBAL out = nullptr;
    const auto status = QB_Import(hData, hFile, pData, &out, &params);
    // Holds for each caller: a failure must leave no block and a success must not give an empty
    // one.
    EXPECT_EQ(TakeBlock(out).empty(), status != ORVANE_OK);
    return status;
}

// Compares a record by its raw bytes, padding included, so a write outside the named fields shows
// as well. Callers fill the record with memset first to give the padding a known value.
template <typename Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

TEST(ImportCall, NeedsAnInputAndSomewhereToPutTheBlock) {
    EXPECT_EQ(ImportFrom(nullptr, nullptr, nullptr), ORVANE_FAILED);
    // INVALID_HANDLE_VALUE counts as no file, just like null.
    EXPECT_EQ(ImportFrom(nullptr, INVALID_HANDLE_VALUE, nullptr), ORVANE_FAILED);
    // Bytes given by pointer need a size, as nothing else tells where they end.
    EXPECT_EQ(ImportFrom(nullptr, nullptr, HostBytes(Landscape), 0), ORVANE_FAILED);

    HGLOBAL input = GlobalCopy(Landscape);
    // A call with nowhere to put the block fails before it takes over the handle, so the same
    // handle can be imported next.
    EXPECT_EQ(QB_Import(input, nullptr, nullptr, nullptr, nullptr), ORVANE_FAILED);
    HGLOBAL out = nullptr;
    EXPECT_EQ(QB_Import(input, nullptr, nullptr, &out, nullptr), ORVANE_OK) << "the handle was still the caller's";
    GlobalFree(out);
}

TEST(ImportCall, ConsumesAMemoryHandleWhateverItHolds) {
    const auto size = static_cast<std::uint32_t>(Landscape.size());
    // A size of 0 or one beyond the block means the whole block. One byte less cuts off the end of
    // the package, where a zip file keeps its directory, and no workbook is found.
    const std::tuple<std::string, std::uint32_t, OrvaneStatus> cases[] = {
        {Landscape, 0, ORVANE_OK},
        {Landscape, size + 5000, ORVANE_OK},
        {Landscape, size - 1, ORVANE_NO_WORKBOOK},
        {ZipEntries({Stored("a", "")}), 0, ORVANE_FAILED},
    };
    const TemporaryFile unused("", 0);
    for (const auto& [bytes, dataSize, status] : cases) {
        HGLOBAL input = GlobalCopy(bytes);
        // With all three inputs given, the memory handle is the one used. The pointer leads to
        // memory that cannot be read, so any access to it would show.
        EXPECT_EQ(ImportFrom(input, unused.Handle(), Unreadable<std::uint8_t>(), dataSize), status);
        // GlobalSize gives 0 for a handle that is no longer valid, so the block was freed whether
        // the import succeeded or not.
        EXPECT_EQ(GlobalSize(input), 0U);
    }
}

TEST(ImportCall, LeavesAnEmptyMemoryHandleToTheCaller) {
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    EXPECT_EQ(ImportFrom(empty, nullptr, nullptr), ORVANE_READ_FAILED);
    EXPECT_EQ(GetDocumentPartNames(empty, nullptr, nullptr, 0), nullptr);
    // An empty block has size 0 even while it is alive, so GlobalSize cannot tell who owns it.
    // GlobalFree returns null only if the handle was still valid.
    EXPECT_EQ(GlobalFree(empty), nullptr);
}

TEST(ImportCall, ReadsAFileFromItsPositionToItsEnd) {
    const TemporaryFile file("skip" + Landscape, 4);
    EXPECT_EQ(TakeStringList(GetDocumentPartNames(nullptr, file.Handle(), nullptr, 0)), Names{u"Sheet1"});
    // Listing the sheets puts the position back, so the import that follows can read the same file
    // from there.
    EXPECT_EQ(file.Position(), 4);
    // The file is preferred to the pointer, and the size of 1 does not shorten it.
    EXPECT_EQ(ImportFrom(nullptr, file.Handle(), Unreadable<std::uint8_t>(), 1), ORVANE_OK);
    EXPECT_EQ(file.Position(), 4 + std::ssize(Landscape));
    // The import above left the position at the end, so nothing remains to be read.
    EXPECT_EQ(ImportFrom(nullptr, file.Handle(), nullptr), ORVANE_NO_WORKBOOK);
    EXPECT_EQ(ImportFrom(nullptr, Unreadable<void>(), nullptr), ORVANE_NO_WORKBOOK);
}

TEST(ImportCall, ReadsAFileBeyond4GBFromItsWholePosition) {
    constexpr std::int64_t FourGB = std::int64_t{1} << 32;
    const TemporaryFile file("", 0);
    // The package goes behind a hole of 4 GB, so the file is huge without taking up that much disk
    // space.
    if (!file.PlaceAfterHole(FourGB, Landscape)) GTEST_SKIP() << "the file system makes no holes";

    // From these positions 4 GB or more are left, more than an input can count.
    for (const std::int64_t position : {std::int64_t{0}, std::ssize(Landscape)}) {
        // From position 0 the rest is 4 GB plus the package, and from the second position exactly
        // 4 GB. Cut to 32 bits these would be the size of the package and 0, both of which look
        // like ordinary sizes.
        file.Seek(position);
        EXPECT_EQ(GetDocumentPartNames(nullptr, file.Handle(), nullptr, 0), nullptr);
        EXPECT_EQ(ImportFrom(nullptr, file.Handle(), nullptr), ORVANE_OUT_OF_MEMORY);
        EXPECT_EQ(file.Position(), position) << "nothing was read";
    }

    // The low 32 bits of this position are 0, so a position cut to 32 bits would start in the hole
    // and find no workbook.
    file.Seek(FourGB);
    EXPECT_EQ(TakeStringList(GetDocumentPartNames(nullptr, file.Handle(), nullptr, 0)), Names{u"Sheet1"});
    EXPECT_EQ(file.Position(), FourGB);
    EXPECT_EQ(ImportFrom(nullptr, file.Handle(), nullptr), ORVANE_OK);
    EXPECT_EQ(file.Position(), FourGB + std::ssize(Landscape));
}

TEST(ImportCall, ChangesOnlyThePageSizeAndOnlyOnSuccess) {
    FilterParameters params;
    // The pattern makes any stray write visible. The three fields that the import reads are then
    // cleared, as the pattern would be taken for a size and for pointers.
    std::memset(&params, 0xAB, sizeof params);
    params.DataSize = 0;
    params.ReferenceDC = nullptr;
    params.SheetName = nullptr;
    auto expected = params;
    HGLOBAL out = nullptr;

    // A cell of 70000 characters makes the import fail after its arguments were accepted.
    const auto tooLong = Zip(MakeParts({.sheet = SheetData("<row>" + TextCell(std::string(70000, 'x')) + "</row>")}));
    EXPECT_EQ(QB_Import(GlobalCopy(tooLong), nullptr, nullptr, &out, &params), ORVANE_FAILED);
    EXPECT_EQ(BytesOf(params), BytesOf(expected));

    EXPECT_EQ(QB_Import(GlobalCopy(Landscape), nullptr, nullptr, &out, &params), ORVANE_OK);
    // For a landscape page the width is the larger number. These two fields are the only
    // difference allowed.
    expected.PageWidth = 16838;
    expected.PageHeight = 11906;
    EXPECT_EQ(BytesOf(params), BytesOf(expected));
    GlobalFree(out);
}

TEST(Sheets, AreListedInOrderAndSelectedByTheirExactName) {
    auto parts =
        MakeParts({.workbook = "<sheets><sheet name='Zw\xC3\xB6lf' r:id='other'/><sheet name='No part'/></sheets>",
                   .workbookRelationships = RelationshipXml("other", "worksheet", "other.xml")});
    parts["xl/other.xml"] = SpreadsheetXml("worksheet", SheetData("<row>" + TextCell("other") + "</row>"));
    HGLOBAL input = GlobalCopy(Zip(parts));
    // The sheet without a relationship is listed too, although selecting it below fails. Like the
    // import, this call frees the memory handle.
    EXPECT_EQ(TakeStringList(GetDocumentPartNames(input, nullptr, nullptr, 1)),
              (Names{u"Sheet1", u"Zw\u00F6lf", u"No part"}));
    EXPECT_EQ(GlobalSize(input), 0U);

    const auto named = [](const char16_t* name) {
        FilterParameters params{};
        params.SheetName = HostText(name);
        return params;
    };
    EXPECT_EQ(TextsOf(ImportTable(parts, named(u"Zw\u00F6lf"))), Texts{{u"other"}});
    EXPECT_EQ(TextsOf(ImportTable(parts, named(u""))), Texts{});
    // The wrong case, a mere beginning of a name and a sheet without a part all fail, with no
    // other sheet imported in their place.
    for (const auto* name : {u"sheet1", u"Sheet", u"No part"})
        EXPECT_EQ(ImportPackage(Zip(parts), named(name)).status, FilterStatus::Failed);
}

TEST(Sheets, TheListIsEmptyWithoutAPackageOrSheetsAndNullAfterAFailure) {
    auto parts = MakeParts({});
    parts["xl/workbook.xml"] = SpreadsheetXml("workbook", "<sheets/>");
    // An empty list and no list differ: a workbook without sheets, or bytes that are no package,
    // give an empty list, while empty input or a package without a workbook gives none.
    EXPECT_EQ(SheetNames(Zip(parts)), Names{});
    EXPECT_EQ(ImportStatus(parts), FilterStatus::NoWorkbook);
    EXPECT_EQ(SheetNames("no package at all"), Names{});
    EXPECT_EQ(SheetNames(""), std::nullopt);
    EXPECT_EQ(SheetNames(ZipEntries({Stored("a", "")})), std::nullopt);
}

TEST(ExportCall, ChecksItsArgumentsAndIsNotSupported) {
    HGLOBAL source = GlobalCopy("records");
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    const TemporaryFile file("kept", 0);
    HGLOBAL out = nullptr;
    std::uint32_t size = 7;

    // The arguments are complete here, so the answer is that export is not supported. An empty
    // source or a missing argument is reported first.
    EXPECT_EQ(QB_Export(source, nullptr, &out, nullptr, &size), ORVANE_EXPORT_NOT_SUPPORTED);
    EXPECT_EQ(QB_Export(source, file.Handle(), &out, nullptr, &size), ORVANE_EXPORT_NOT_SUPPORTED);
    EXPECT_EQ(QB_Export(empty, nullptr, &out, nullptr, &size), ORVANE_READ_FAILED);
    EXPECT_EQ(QB_Export(nullptr, nullptr, &out, nullptr, &size), ORVANE_FAILED);
    EXPECT_EQ(QB_Export(source, nullptr, nullptr, nullptr, &size), ORVANE_FAILED);
    EXPECT_EQ(QB_Export(source, nullptr, &out, nullptr, nullptr), ORVANE_FAILED);

    // No call may touch the output, its size or the file, so all still hold what they were given.
    EXPECT_EQ(std::tuple(out, size, file.Content()), std::tuple(nullptr, 7U, "kept"));
    // The source has kept its 7 bytes, so unlike the import an export does not free its input.
    EXPECT_EQ(TakeBlock(source).size(), 7U);
    GlobalFree(empty);
}

TEST(ExportCall, AFilterThatExportsHasItsOutputWrittenToTheFile) {
    struct ExportingFilter : ExcelFilter {
        FilterStatus Export(Bytes, HGLOBAL& out, std::uint32_t& outSize) override {
            // Keeps the handle so that the test can ask later whether the worker freed it. The
            // block holds 13 bytes but only 3 are declared as output.
            out = output = GlobalCopy("new and spare");
            outSize = 3;
            return FilterStatus::Ok;
        }
        HGLOBAL output = nullptr;
    } filter;
    HGLOBAL source = GlobalCopy("records");
    const TemporaryFile file("the old content", 4);
    HGLOBAL out = nullptr;
    std::uint32_t size = 0;

    EXPECT_EQ(ExportWorker(filter, source, file.Handle(), &out, nullptr, &size), FilterStatus::Ok);
    // Writing starts at position 4, after "the ". Only the 3 declared bytes are written, and the
    // rest of the old content is cut off.
    EXPECT_EQ(file.Content(), "the new");
    EXPECT_EQ(ExportWorker(filter, source, Unreadable<void>(), &out, nullptr, &size), FilterStatus::WriteFailed);
    // The output block is freed even when writing it to the file fails.
    EXPECT_EQ(GlobalSize(filter.output), 0U);
    GlobalFree(source);
}

TEST(FilterInfoCall, FillsNoMoreThanTheCallersSize) {
    const auto filled = [](std::uint32_t size) {
        FilterInfo info;
        // Bytes that the call leaves alone stay "x", which shows how far it wrote.
        std::memset(&info, 'x', sizeof info);
        info.Size = size;
        GetFilterInfo(&info);
        return BytesOf(info);
    };
    // The length is given because the values contain zeros, at which the string would otherwise
    // end.
    const std::string values("\x08\x07\0\0\x08\x07\0\0\1\0\0\0\4\0\0\0\x7F\0\xA0\3\x60\0", 22);
    // A larger size is lowered to the real one: 4 bytes of size, 22 of values and 30 zeros make
    // 56.
    EXPECT_EQ(filled(100), BytesOf(56) + values + std::string(30, '\0'));
    // With 20 bytes there is room for the size and 16 bytes of values, and the other 36 stay
    // untouched.
    EXPECT_EQ(filled(20), BytesOf(20) + values.substr(0, 16) + std::string(36, 'x'));
    // Three bytes cannot hold even the size field, so nothing is written.
    EXPECT_EQ(filled(3), BytesOf(3) + std::string(52, 'x'));
    GetFilterInfo(nullptr);
}

} // namespace
} // namespace Orvane
