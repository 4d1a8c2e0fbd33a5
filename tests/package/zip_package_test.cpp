/*
 * Exercises reading a ZIP package held in memory: which entry a name finds, which end record is
 * believed, and how damage is reported. Most tests build an archive with the support helpers,
 * alter its bytes or an entry's fields, and compare the string from ContentOf, which is either the
 * content or the stage that failed. The damage test runs a whole import instead, because there the
 * status given to the host matters.
 */
#include "package/zip_package.h"

#include "support/import.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace Orvane {
namespace {

using namespace Testing;

/// The entry's content, or what stands in its way.
std::string ContentOf(const std::string& archive, std::u16string_view name) {
    // A copy of the exact size, so that the sanitizer sees any read beyond it.
    const std::vector<char> bytes(archive.begin(), archive.end());
    ZipPackage package;
    if (!package.Open(std::as_bytes(std::span(bytes)))) return "no package";
    const auto* part = package.FindPart(name);
    if (!part) return "no part";
    PartReader reader;
    if (reader.Open(*part) != PartError::Ok) return "damaged";
    std::string content;
    // Small pieces, so that each entry spans several.
    std::array<std::byte, 3> piece;
    // Read returns 0 at the end and also on a failure, so the error has to be asked for after the
    // loop. Content gathered before a failure is dropped.
    while (const auto size = reader.Read(piece))
        content.append(reinterpret_cast<const char*>(piece.data()), size);
    return reader.Error() == PartError::Ok ? content : "damaged";
}

TEST(ZipPackage, FindsTheFirstEntryOfExactlyThatName) {
    // "\xC3\xA9" is U+00E9 in UTF-8, and is looked up below in UTF-16. The second "a/b" differs in
    // content, which shows which of the two was found.
    const auto archive = ZipEntries(
        {Stored("a/b", "first"), Deflated("a/b", "second"), Deflated("\xC3\xA9", "accent"), Deflated("empty", "")});
    EXPECT_EQ(ContentOf(archive, u"a/b"), "first");
    EXPECT_EQ(ContentOf(archive, u"/a/b"), "first");
    EXPECT_EQ(ContentOf(archive, u"\u00E9"), "accent");
    EXPECT_EQ(ContentOf(archive, u"empty"), "");
    // One leading slash is ignored, but a second one counts as part of the name.
    EXPECT_EQ(ContentOf(archive, u"//a/b"), "no part");
    EXPECT_EQ(ContentOf(archive, u"A/b"), "no part");
}

TEST(ZipPackage, TakesTheLastEndRecordThatHoldsUp) {
    const auto archive = ZipEntries({Stored("a", "text")});
    // The fields of the false record all read as 'x' bytes, so it describes no directory here and
    // the real record before it is taken. The 70000 bytes exceed the 65535 that a comment length
    // can state, so the search must not stop at that distance.
    EXPECT_EQ(ContentOf(archive + "PK\5\6" + std::string(70000, 'x'), u"a"), "text");
    EXPECT_EQ(ContentOf(ZipEntries(std::vector<ZipEntry>()) + "x", u"a"), "no package");
    // The end record is the last 22 bytes, so cutting one byte leaves it incomplete.
    EXPECT_EQ(ContentOf(archive.substr(0, archive.size() - 1), u"a"), "no package");
}

TEST(ZipPackage, ADigitalSignatureEndsTheDirectoryEarly) {
    auto archive = ZipEntries({Stored("a", "text"), Stored("b", "text")});
    // The last "PK\1\2" starts the directory header of b. The new signature has the same four
    // bytes of length, so no offset in the archive moves.
    archive.replace(archive.rfind("PK\1\2"), 4, "PK\5\5");
    EXPECT_EQ(ContentOf(archive, u"a"), "text");
    EXPECT_EQ(ContentOf(archive, u"b"), "no part");
}

TEST(ZipPackage, NoChangedByteLeadsOutsideTheInputOrToOtherContent) {
    const auto archive = ZipEntries({Deflated("a", "deflated text"), Stored("b", "stored text")});
    for (std::size_t position = 0; position < archive.size(); ++position) {
        for (const char byte : {'\x01', '\x7F', '\xFF'}) {
            auto changed = archive;
            changed[position] = byte;
            for (const auto* name : {u"a", u"b"}) {
                // A larger size in the directory pads the content with zeros.
                const std::string content = ContentOf(changed, name).c_str();
                // Both contents end in "ed text", and both lookup failures start with "no ".
                // Intact content is a valid outcome too, since a byte may already have the new
                // value or lie in a field that does not matter.
                EXPECT_TRUE(content.starts_with("no ") || content == "damaged" || content.ends_with("ed text"))
                    << position;
            }
        }
    }
}

TEST(ZipPackage, ManyFalseEndRecordsOverALongDirectoryAreGivenUp) {
    auto archive = ZipEntries(std::vector(65535, Stored("a", "")));
    // Only the last of 65535 headers is spoilt, so a walk through the directory finds the fault at
    // its very end. Repeating that walk for each of the 200000 records would visit about 13
    // thousand million headers.
    archive[archive.rfind("PK\1\2")] = 'x';
    const auto endRecord = archive.substr(archive.size() - 22);
    for (int i = 0; i < 200000; ++i)
        archive += endRecord;
    EXPECT_EQ(ContentOf(archive, u"a"), "no package");
}

TEST(ZipPackage, ADamagedEntryFailsTheImportAsAReadFailure) {
    const auto statusWith = [](MakeEntry make, const std::function<void(ZipEntry&)>& change) {
        auto entries = MakeEntries(MakeParts({}), make);
        change(entries.back());
        return ImportPackage(ZipEntries(entries)).status;
    };
    EXPECT_EQ(statusWith(Stored, [](auto& entry) { entry.versionNeeded = 10; }), FilterStatus::Ok);
    EXPECT_EQ(statusWith(Deflated, [](auto& entry) { entry.dataDescriptor = true; }), FilterStatus::Ok);
    // Version 10 stands for ZIP 1.0, which is enough for stored data, while deflate needs 2.0. The
    // same value is therefore accepted above and refused here.
    EXPECT_EQ(statusWith(Deflated, [](auto& entry) { entry.versionNeeded = 10; }), FilterStatus::ReadFailed);

    // Each change must be noticed with both methods. In stored data the flipped bit leaves the
    // sizes right, so the checksum has to reveal it.
    const std::function<void(ZipEntry&)> damages[] = {
        [](auto& entry) { entry.versionNeeded = 45; }, [](auto& entry) { entry.method = 12; },
        [](auto& entry) { entry.data[20] ^= 1; },      [](auto& entry) { entry.data.clear(); },
        [](auto& entry) { entry.data.pop_back(); },    [](auto& entry) { --entry.size; },
        [](auto& entry) { entry.size = 0xFFFFFFFF; },
    };
    for (const auto& damage : damages) {
        // The difference of the addresses is the index of the failing change in the array.
        EXPECT_EQ(statusWith(Stored, damage), FilterStatus::ReadFailed) << &damage - damages;
        EXPECT_EQ(statusWith(Deflated, damage), FilterStatus::ReadFailed) << &damage - damages;
    }
}

TEST(ZipPackage, AnImpossibleSizeIsNotAllocated) {
    auto entry = Deflated("a", "text");
    // Deflate expands data at most 1032 times, so one byte more is impossible. With 6 bytes of
    // data the limit is 6192 and the entry claims 6193.
    entry.size = static_cast<std::uint32_t>(entry.data.size() * 1032 + 1);
    const auto archive = ZipEntries({entry});
    ZipPackage package;
    ASSERT_TRUE(package.Open(std::as_bytes(std::span(archive))));
    PartReader reader;
    // The refusal comes from Open, before any content is asked for.
    EXPECT_EQ(reader.Open(*package.FindPart(u"a")), PartError::DecompressionFailed);
}

} // namespace
} // namespace Orvane
