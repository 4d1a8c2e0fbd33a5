#include "support/system.h"

#include <gtest/gtest.h>
#include <io.h>

namespace Orvane::Testing {

HANDLE TemporaryFile::Handle() const {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fileno(file_)));
}

ReferenceDC::ReferenceDC() : context_(CreateCompatibleDC(nullptr)) {
    SetMapMode(context_, MM_TWIPS);
    SelectObject(context_, GetStockObject(ANSI_FIXED_FONT));
}

ReferenceDC::~ReferenceDC() {
    EXPECT_EQ(GetCurrentObject(context_, OBJ_FONT), GetStockObject(ANSI_FIXED_FONT)) << "the host's font is back";
    DeleteDC(context_);
}

} // namespace Orvane::Testing
