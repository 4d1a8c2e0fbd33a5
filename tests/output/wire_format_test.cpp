/*
 * Fixes the binary layout of the output, byte for byte. Expected writes the fields of a block in
 * sequence, and the tests compare its bytes with those of an imported package. A block is a
 * header, then the text blocks, then the page frame that Page spells out. The last two tests check
 * that equal records and strings are stored once and different ones kept apart.
 */
#include "support/import.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using namespace Testing;

/// Spells out a block field by field.
class Expected {
public:
    Expected& U8(std::initializer_list<std::uint64_t> values) { return Add(values, 1); }
    Expected& U16(std::initializer_list<std::uint64_t> values) { return Add(values, 2); }
    Expected& U32(std::initializer_list<std::uint64_t> values) { return Add(values, 4); }
    Expected& Zeros(std::size_t count) {
        bytes.resize(bytes.size() + count);
        return *this;
    }
    Expected& Text(std::u16string_view text) {
        for (const char16_t unit : text)
            U16({unit});
        return U16({0});
    }

    // These 180 bytes close every block spelled out here. The page size occurs twice in them.
    Expected& Page(std::uint32_t width, std::uint32_t height, std::uint32_t leftMargin, std::uint32_t flags) {
        U32({0, 48}).U16({48, 0}).U32({width, height}).U16({1134, 1134, 1134, 1134}).U32({0x40000000}).Zeros(24);
        U16({1}).U32({122, 50}).U16({0x4000}).Zeros(4).U16({567, 567, 567, 567}).U32({width, height});
        U16({leftMargin, 1134, 1134, 1134}).U32({flags}).Zeros(8).U16({1}).Zeros(6).U32({283}).Zeros(16);
        return U16({0x2C}).Zeros(32).U32({7}).Zeros(6);
    }

    std::vector<std::byte> bytes;

private:
    Expected& Add(std::initializer_list<std::uint64_t> values, unsigned width) {
        // The lowest byte comes first, so 0x0708 becomes 08 07. The cast keeps eight bits, so a
        // value too wide for its field loses its upper part without notice.
        for (const auto value : values)
            for (unsigned byte = 0; byte < width; ++byte)
                bytes.push_back(static_cast<std::byte>(value >> 8 * byte));
        return *this;
    }
};

TEST(WireFormat, AnEmptySheetHasOnlyTheFrame) {
    Expected block;
    block.U16({0x0708, 0}).U32({14}).Zeros(6).Page(11906, 16838, 1134, 0x803F0A20);
    EXPECT_EQ(ImportPackage(Zip(MakeParts({}))).block, block.bytes);
}

TEST(WireFormat, EveryByteOfATextBlock) {
    const auto package = Zip(MakeParts({
        .sheet =
            SheetData(
                "<row ht='30' customHeight='1'><c><f>0</f><v>7</v></c><c t='str'><f>1</f><v>covered</v></c></row>") +
            "<mergeCells><mergeCell ref='A1:B1'/></mergeCells><hyperlinks><hyperlink ref='A1' "
            "r:id='link'/></hyperlinks>"
            "<pageMargins left='0.5'/><pageSetup orientation='landscape'/>",
        .styles =
            "<fonts><font><b/><i/><u/><vertAlign val='superscript'/><color indexed='2'/><name val='F'/></font></fonts>"
            "<borders><border><top style='thin'><color indexed='4'/></top></border></borders>"
            "<cellXfs><xf fontId='0' borderId='0' numFmtId='1'><alignment indent='1'/></xf></cellXfs>",
        .sheetRelationships = RelationshipXml("link", "hyperlink", "url", true),
    }));

    Expected block;
    block.U16({0x0708, 1}).U32({14}).Zeros(6);
    // B1 is covered by the merge, so neither its text nor its formula appears in the block.
    block.U32({0x20002}).Text(u"7\n");
    // Counts the bytes from here to the page frame, 568 in all. The summands are whole records,
    // but some are written in two places: the font's 130 bytes are 50 near the start and 80
    // further down. In the pool, a 2-byte count precedes "Calibri" and "0", which take 16 and 4
    // bytes with their terminators.
    block.U32({38 + 130 + 2 * 24 + 94 + 80 + 2 * 38 + (14 + 8) + (2 + 16 + 4) + 58});
    block.U16({1, 1, 2, 1}).U32({0}).U16({1, 1, 0x8D9D});

    // Red is in the lowest byte, so color 2 is 0x0000FF here, and the blue color 4 of the border
    // is 0xFF0000 below.
    block.U16({1, 1, 2, 60}).U32({0x0000FF}).U16({1}).U8({0x10, 1}).U32({0x50000000}); // run
    // The height is -220 as a 16-bit value.
    block.U16({0x10000 - 220, 0, 0, 0, 700}).U8({1, 1, 0, 0, 0, 0, 5, 2}).Zeros(32);   // font
    block.U16({1, 1, 2, 1, 3, 3});                                                     // paragraphs
    block.U16({0x4000, 150}).Zeros(8).U16({100, 0x200}).Zeros(4);                      // paragraph format
    for (unsigned stop = 1; stop <= 14; ++stop)
        block.U8({1}).U16({1134 * stop});
    block.U16({0, 15, 0, 0, 15, 0, 15, 0}).U32({0x50000000}).U8({2, 1}).U16({600}).Zeros(4); // cell record
    block.U16({1}).U8({1}).Zeros(7).U32({8}).Text(u"url");                                   // field

    // The other 80 bytes of the font, with its name.
    block.Zeros(16).Text(u"F").Zeros(60);
    block.U32({0x00010001})
        .U8({9})
        .U32({0x00010006, 0x002E0000})
        .U8({0})
        .U16({0xFFFF})
        .U32({0, 0x12022, 0, 0x50000000});
    block.Zeros(18 + 2 * 18).U16({1}).U32({0x00010001}).U16({3}).Zeros(16);
    block.U16({2}).Text(u"Calibri").Text(u"0"); // the formula and the number format are one string
    // The last 52 of the cell record's 80 bytes. The border colors run left, top, right, bottom,
    // and only the top one is set.
    block.Zeros(4).U32({0x40000000, 0xFF0000, 0x40000000, 0x40000000}).Zeros(32);

    block.U16({1, 1, 2}).Zeros(8);
    // The merged cell is 2010 wide, the sum of its two columns of 1005.
    block.U16({1, 2}).U32({0, 2010}).U16({1, 4, 0}).U16({3, 2}).U32({1005, 1005}).U16({1, 1, 0});
    block.U16({1}).U16({2, 2}).U8({1}).Zeros(15 + 20);
    // Landscape swaps width and height. The left margin of 0.5 inch is 720 at 1440 to the inch,
    // while the others keep their default.
    block.Page(16838, 11906, 720, 0x403F0A20);

    EXPECT_EQ(ImportPackage(package).block, block.bytes);
}

TEST(WireFormat, EqualFontsFormatsCellRecordsAndStringsAreStoredOnce) {
    const auto cell = "<c><f>1+1</f><v>2</v></c>";
    const auto block = ImportPackage(Zip(MakeParts({.sheet = SheetData("<row>" + Repeat(cell, 3) + "</row>")}))).block;

    // R 3, F 1, P 4, B 1, C 1, D 0, N 3, the pool "Calibri" and "1+1", L 6.
    const std::size_t remaining = 38 * 3 + 130 + 24 * 4 + 94 + 80 + 38 * 3 + (2 + 16 + 8) + 58;
    // Three times "2" with a separator each makes 6 units. The closing zero and the two 32-bit
    // fields around the text take the space of 5 more. 180 is the page frame.
    EXPECT_EQ(block.size(), 14 + remaining + 2 * (6 + 5) + 180);
}

// 65 * 31 + 97 and 66 * 31 + 66 are both 2112, and the same quotes around them keep the hashes
// equal. The third formula must still find the first one.
TEST(WireFormat, PooledStringsAreToldApartByTheirTextNotTheirHash) {
    // "Aa" and "BB" have the same polynomial hash.
    const auto table =
        ImportTable(Workbook{.sheet = SheetData("<row><c t='str'><f>\"Aa\"</f></c><c t='str'><f>\"BB\"</f>"
                                                "</c><c t='str'><f>\"Aa\"</f></c></row>")});
    EXPECT_EQ(Each(table, &Example::Cell::formula), (Grid<std::u16string>{{u"\"Aa\"", u"\"BB\"", u"\"Aa\""}}));
}

} // namespace
} // namespace Orvane
