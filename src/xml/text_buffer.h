#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace Orvane::Import {

/// Text that grows like a vector, but whose new room is left for a decoder to fill.
class TextBuffer {
public:
    /// Room for `count` more units at the end, to be kept with Extend.
    char16_t* Append(std::size_t count) {
        if (count > capacity_ - size_) Grow(count);
        return units_.get() + size_;
    }
    void Extend(const char16_t* end) { size_ = static_cast<std::size_t>(end - units_.get()); }
    void Add(std::u16string_view text);
    void Clear() { size_ = 0; }

    std::size_t Size() const { return size_; }
    std::u16string_view View() const { return {units_.get(), size_}; }

private:
    void Grow(std::size_t count);

    std::unique_ptr<char16_t[]> units_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace Orvane::Import
