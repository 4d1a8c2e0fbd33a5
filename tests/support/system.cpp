#include "support/system.h"

#include <stdexcept>
#include <unistd.h>

// The stream's buffer is never used, so that the descriptor's position is the only one.

namespace Orvane::Testing {

TemporaryFile::TemporaryFile(const std::string& content, long position) : file_(std::tmpfile()) {
    if (!file_ || write(fileno(file_), content.data(), static_cast<unsigned>(content.size())) != std::ssize(content))
        throw std::runtime_error("cannot make a temporary file");
    lseek(fileno(file_), position, SEEK_SET);
}

long TemporaryFile::Position() const {
    return lseek(fileno(file_), 0, SEEK_CUR);
}

std::string TemporaryFile::Content() const {
    lseek(fileno(file_), 0, SEEK_SET);
    std::string content;
    for (char byte = 0; read(fileno(file_), &byte, 1) == 1;)
        content += byte;
    return content;
}

} // namespace Orvane::Testing
