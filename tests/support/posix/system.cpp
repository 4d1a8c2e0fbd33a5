#include "support/system.h"

#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::Testing {
namespace {

std::int32_t MeasureCarlito(void*, const OrvaneChar* face, std::int32_t height, const OrvaneChar*,
                            std::uint32_t length) {
    if (std::u16string_view(face) != u"Carlito") return -1;
    return static_cast<std::int32_t>(length) * height * 105 / 220;
}

} // namespace

HANDLE TemporaryFile::Handle() const {
    return OrvaneFileHandle(fileno(file_));
}

std::int64_t TemporaryFile::Position() const {
    return lseek(fileno(file_), 0, SEEK_CUR);
}

void TemporaryFile::Seek(std::int64_t position) const {
    lseek(fileno(file_), position, SEEK_SET);
}

bool TemporaryFile::MakeHole(std::int64_t size) const {
    constexpr std::int64_t BlockSize = 512;
    // A file system without holes writes the zeros, and the file then takes as many blocks as it is long.
    struct stat status{};
    return ftruncate(fileno(file_), 0) == 0 && ftruncate(fileno(file_), size) == 0 &&
           fstat(fileno(file_), &status) == 0 && status.st_blocks * BlockSize < size;
}

ReferenceDC::ReferenceDC() : context_(OrvaneCreateReferenceDC(MeasureCarlito, nullptr)) {}

ReferenceDC::~ReferenceDC() {
    OrvaneDeleteReferenceDC(context_);
}

} // namespace Orvane::Testing
