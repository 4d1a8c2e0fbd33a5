/*
 * Pins down the rules of the Windows-style memory blocks and system strings that the filter relies
 * on here: when a block may move, what a handle is, and what an unusable one gives.
 */
#include "support/import.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Orvane {
namespace {

using namespace std::string_literals;

std::string Content(HGLOBAL block) {
    // The length comes from the block, so zeros within the content are kept.
    std::string content(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    return content;
}

TEST(HostServices, AMovableBlockKeepsItsBytesAndGrowsWithZeros) {
    HGLOBAL block = Testing::GlobalCopy("abcd");
    EXPECT_EQ(GlobalReAlloc(block, 2, GMEM_MOVEABLE), block);
    // Shrinking to 2 and growing back to 4 must give zeros, not the old "cd".
    EXPECT_EQ(GlobalReAlloc(block, 4, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
    EXPECT_EQ(Content(block), "ab\0\0"s);

    GlobalLock(block);
    // Without GMEM_MOVEABLE the block may not move, and the lock is still held.
    EXPECT_EQ(GlobalReAlloc(block, 100, 0), nullptr) << "locked bytes stay in place";
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(HostServices, AFixedBlockIsItsOwnAddress) {
    HGLOBAL block = GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, 2);
    EXPECT_EQ(GlobalLock(block), block);
    // A fixed block may get a new address here, so the returned handle replaces the old one.
    block = GlobalReAlloc(block, 1 << 20, GMEM_MOVEABLE);
    EXPECT_EQ(GlobalLock(block), block);
    EXPECT_EQ(Content(block).substr(0, 2), "\0\0"s);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(HostServices, AnUnusableHandleIsNotFollowed) {
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, 1);
    GlobalFree(freed);
    for (HGLOBAL handle : {freed, reinterpret_cast<HGLOBAL>(0x1000)}) {
        EXPECT_EQ(GlobalSize(handle), 0U);
        EXPECT_EQ(GlobalLock(handle), nullptr);
        EXPECT_EQ(GlobalReAlloc(handle, 1, GMEM_MOVEABLE), nullptr);
        // GlobalFree returns null on success and the handle itself on failure.
        EXPECT_EQ(GlobalFree(handle), handle);
    }
}

TEST(HostServices, ASystemStringHasItsSizeBeforeIt) {
    BSTR text = SysAllocString(u"abc");
    std::uint32_t size = 0;
    // The size is a 32-bit number, which takes two char16_t units. It counts bytes without the
    // terminator: 3 units give 6.
    std::memcpy(&size, text - 2, sizeof size);
    EXPECT_EQ(size, 6U);
    EXPECT_EQ(Testing::TakeString(text), u"abc");
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
}

} // namespace
} // namespace Orvane
