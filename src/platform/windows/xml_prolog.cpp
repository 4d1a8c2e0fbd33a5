/*
 * Tells from the first bytes of a document whether its first element comes before any declaration.
 * CheckProlog moves a UnitCursor past blanks, comments and processing instructions and judges what
 * follows. The cursor derives unit width and byte order from the start of the document, and
 * remembers whether it had to look beyond the end, which decides between an answer and a request
 * for more.
 */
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
        // With fewer bytes a mark may be cut short, so the encoding chosen below is not final.
        constexpr std::size_t LongestMark = 3;
        overran_ = rest_.size() < LongestMark;
        // Without a mark, the zero next to the first '<' gives the byte order: 3C 00 is
        // little-endian, 00 3C big-endian. The sv suffix keeps that zero in the literal's length.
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
    unsigned Peek(std::size_t offset = 0) {
        // Counts whole units only: five bytes of UTF-16 hold two, so offset 2 is beyond the end.
        if (rest_.size() / width_ <= offset) {
            overran_ = true;
            return 0;
        }
        const unsigned first = static_cast<unsigned char>(rest_[offset * width_]);
        if (width_ == 1) return first;
        const unsigned second = static_cast<unsigned char>(rest_[offset * width_ + 1]);
        return bigEndian_ ? first << 8 | second : second << 8 | first;
    }

    // Moves only on a full match, so the caller can try another text at the same place.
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
        // Also set when the text ends the data exactly, as what follows is then still unknown.
        if (rest_.size() < width_) overran_ = true;
    }

    /// Whether anything looked beyond the end, where more of the document could have changed the answer.
    bool Overran() const { return overran_; }

private:
    bool SkipBytes(std::string_view bytes) {
        if (!rest_.starts_with(bytes)) return false;
        rest_.remove_prefix(bytes.size());
        return true;
    }

    std::string_view rest_;
    std::size_t width_ = 1;
    bool bigEndian_ = false;
    bool overran_ = false;
};

} // namespace

std::optional<bool> CheckProlog(std::span<const std::byte> start, bool complete) {
    UnitCursor cursor(start);
    for (;;) {
        if (cursor.Skip(u"<?")) {
            cursor.SkipPast(u"?>");
        } else if (cursor.Skip(u"<!--")) {
            cursor.SkipPast(u"-->");
        } else if (!cursor.Skip(u" ") && !cursor.Skip(u"\t") && !cursor.Skip(u"\r") && !cursor.Skip(u"\n")) {
            // Comments were skipped above, so a '!' after '<' opens a declaration here.
            const bool plain = cursor.Skip(u"<") && cursor.Peek() != u'!' && cursor.Peek() != 0;
            // A start that breaks off after '<!-' may still become a comment, so it gets an answer
            // only when the document is complete.
            if (cursor.Overran() && !complete) return std::nullopt;
            return plain;
        }
    }
}

} // namespace Orvane
