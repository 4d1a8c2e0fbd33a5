/*
 * Gives the temporary file and the reference device context their Windows form, with the C
 * runtime's descriptor as the link between stream and handle.
 */
#include "support/system.h"

#include <gtest/gtest.h>
#include <io.h>
#include <winioctl.h>

namespace Orvane::Testing {

HANDLE TemporaryFile::Handle() const {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fileno(file_)));
}

std::int64_t TemporaryFile::Position() const {
    return _lseeki64(fileno(file_), 0, SEEK_CUR);
}

void TemporaryFile::Seek(std::int64_t position) const {
    _lseeki64(fileno(file_), position, SEEK_SET);
}

bool TemporaryFile::MakeHole(std::int64_t size) const {
    DWORD returned = 0;
    // The file must be sparse before it grows, or the zeros could take disk. Cutting it to 0 first
    // drops the old content.
    return DeviceIoControl(Handle(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr) &&
           _chsize_s(fileno(file_), 0) == 0 && _chsize_s(fileno(file_), size) == 0;
}

ReferenceDC::ReferenceDC() : context_(CreateCompatibleDC(nullptr)) {
    // One logical unit is now 1/1440 inch, so measured widths come in twips.
    SetMapMode(context_, MM_TWIPS);
    SelectObject(context_, GetStockObject(ANSI_FIXED_FONT));
}

ReferenceDC::~ReferenceDC() {
    // Code that selects a font of its own into the context has to put this one back before the
    // context goes.
    EXPECT_EQ(GetCurrentObject(context_, OBJ_FONT), GetStockObject(ANSI_FIXED_FONT)) << "the host's font is back";
    DeleteDC(context_);
}

} // namespace Orvane::Testing
