/*
 * Holds the parts of the temporary file that need no system-specific calls, and builds on Seek and
 * MakeHole, which each platform defines for itself.
 */
#include "support/system.h"

#include <stdexcept>
#include <unistd.h>

// The stream's buffer is never used, so that the descriptor's position is the only one.

namespace Orvane::Testing {
namespace {

bool WriteAll(std::FILE* file, const std::string& content) {
    // A short write counts as a failure too.
    return write(fileno(file), content.data(), static_cast<unsigned>(content.size())) == std::ssize(content);
}

} // namespace

TemporaryFile::TemporaryFile(const std::string& content, std::int64_t position) : file_(std::tmpfile()) {
    if (!file_ || !WriteAll(file_, content)) throw std::runtime_error("cannot make a temporary file");
    Seek(position);
}

// Reads from the start whatever the position was, and leaves the position at the end of the file.
std::string TemporaryFile::Content() const {
    Seek(0);
    std::string content;
    for (char byte = 0; read(fileno(file_), &byte, 1) == 1;)
        content += byte;
    return content;
}

bool TemporaryFile::PlaceAfterHole(std::int64_t size, const std::string& content) const {
    if (!MakeHole(size)) return false;
    // Writing at `size` lengthens the file behind the hole, which itself stays untouched.
    Seek(size);
    if (!WriteAll(file_, content)) throw std::runtime_error("cannot write after the hole");
    Seek(0);
    return true;
}

} // namespace Orvane::Testing
