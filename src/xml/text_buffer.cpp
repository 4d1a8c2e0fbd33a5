#include "xml/text_buffer.h"

#include <algorithm>

namespace Orvane::Import {

void TextBuffer::Add(std::u16string_view text) {
    Extend(std::ranges::copy(text, Append(text.size())).out);
}

void TextBuffer::Grow(std::size_t count) {
    const auto capacity = std::max(size_ + count, 2 * capacity_);
    auto units = std::make_unique_for_overwrite<char16_t[]>(capacity);
    std::ranges::copy(View(), units.get());
    units_ = std::move(units);
    capacity_ = capacity;
}

} // namespace Orvane::Import
