#include "platform/windows/xml_prolog.h"

#include <string_view>

namespace Orvane {
namespace {

using namespace std::string_view_literals;

/// Walks the code units of a document, whatever their width and byte order.
class UnitCursor {
public:
    explicit UnitCursor(std::span<const std::byte> document)
        : rest_(reinterpret_cast<const char*>(document.data()), document.size()) {
        if (SkipBytes("\xFF\xFE") || rest_.starts_with("<\0"sv)) {
            width_ = 2;
        } else if (SkipBytes("\xFE\xFF") || rest_.starts_with("\0<"sv)) {
            width_ = 2;
            bigEndian_ = true;
        } else {
            SkipBytes("\xEF\xBB\xBF");
        }
    }

    /// The unit `offset` units ahead; 0 beyond the end.
    unsigned Peek(std::size_t offset = 0) const {
        if (rest_.size() / width_ <= offset) return 0;
        const unsigned first = static_cast<unsigned char>(rest_[offset * width_]);
        if (width_ == 1) return first;
        const unsigned second = static_cast<unsigned char>(rest_[offset * width_ + 1]);
        return bigEndian_ ? first << 8 | second : second << 8 | first;
    }

    bool Skip(std::u16string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (Peek(i) != text[i]) return false;
        }
        rest_.remove_prefix(text.size() * width_);
        return true;
    }

    void SkipPast(std::u16string_view text) {
        while (rest_.size() >= width_ && !Skip(text))
            rest_.remove_prefix(width_);
    }

private:
    bool SkipBytes(std::string_view bytes) {
        if (!rest_.starts_with(bytes)) return false;
        rest_.remove_prefix(bytes.size());
        return true;
    }

    std::string_view rest_;
    std::size_t width_ = 1;
    bool bigEndian_ = false;
};

} // namespace

bool HasPlainProlog(std::span<const std::byte> document) {
    UnitCursor cursor(document);
    for (;;) {
        if (cursor.Skip(u"<?"))
            cursor.SkipPast(u"?>");
        else if (cursor.Skip(u"<!--"))
            cursor.SkipPast(u"-->");
        else if (!cursor.Skip(u" ") && !cursor.Skip(u"\t") && !cursor.Skip(u"\r") && !cursor.Skip(u"\n"))
            return cursor.Skip(u"<") && cursor.Peek() != u'!' && cursor.Peek() != 0;
    }
}

} // namespace Orvane
