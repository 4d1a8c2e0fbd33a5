#include "support/system.h"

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

ReferenceDC::ReferenceDC() : context_(OrvaneCreateReferenceDC(MeasureCarlito, nullptr)) {}

ReferenceDC::~ReferenceDC() {
    OrvaneDeleteReferenceDC(context_);
}

} // namespace Orvane::Testing
