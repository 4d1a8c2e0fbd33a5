/*
 * Defines DrawRandomWord for the tests, with a switch that lives as long as a FailingRandomSource.
 */
#include "calculation/failing_random_source.h"

#include "calculation/kernels/random_source.h"

#include <random>
#include <stdexcept>

namespace Orvane::Testing {
namespace {

// A flag and not a count, so the first of two overlapping objects to go clears it for both.
bool randomSourceFails = false;

} // namespace

FailingRandomSource::FailingRandomSource() {
    randomSourceFails = true;
}

FailingRandomSource::~FailingRandomSource() {
    randomSourceFails = false;
}

} // namespace Orvane::Testing

std::uint32_t Orvane::ExcelFormulas::Calculation::DrawRandomWord() {
    if (Testing::randomSourceFails) throw std::runtime_error("The system has no random words to give.");
    return std::random_device()();
}
