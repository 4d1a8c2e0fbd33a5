#include "frame/boundary.h"
#include "frame/number_format_workers.h"

using namespace Orvane;

HGLOBAL GetSupportedNumberFormats() {
    return ListSupportedNumberFormats();
}

OrvaneStatus ValidateNumberFormat(const OrvaneChar* code, uint32_t* errorPosition) {
    return ToHost(CheckNumberFormat(FromHost(code), errorPosition));
}
