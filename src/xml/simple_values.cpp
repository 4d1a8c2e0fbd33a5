#include "xml/simple_values.h"

#include "base/number_text.h"
#include "base/text.h"
#include "base/utf8.h"
#include "xml/value_words.h"

namespace Orvane::Import {
namespace {

constexpr std::int16_t SuperscriptOffset = 60;

/// Takes the escapes that the text starts with and returns their bytes.
std::string TakeEscapes(std::u16string_view& text) {
    std::string bytes;
    for (; text.size() >= 3 && text[0] == u'%'; text.remove_prefix(3)) {
        const auto high = HexDigitValue(text[1]);
        const auto low = HexDigitValue(text[2]);
        if (!high || !low) break;
        bytes.push_back(static_cast<char>(*high << 4 | *low));
    }
    return bytes;
}

void AppendEscaped(std::u16string& out, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto sequence = ReadUtf8Sequence(bytes);
        if (sequence)
            out += ToUtf16(bytes.substr(0, sequence->length));
        else
            out.push_back(static_cast<unsigned char>(bytes.front()));
        bytes.remove_prefix(sequence ? sequence->length : 1);
    }
}

} // namespace

std::optional<bool> ParseBoolean(std::u16string_view word) {
    const auto found = FindBooleanWord(word);
    if (!found) return std::nullopt;
    return found == BooleanWord::One || found == BooleanWord::True;
}

std::optional<PageOrientation> ParsePageOrientation(std::u16string_view word) {
    if (word == u"default" || word == u"portrait") return PageOrientation::Portrait;
    if (word == u"landscape") return PageOrientation::Landscape;
    return std::nullopt;
}

std::optional<std::u16string_view> ReadStringVal(const DOM::Element& element) {
    return element.FindAttribute(SpreadsheetML, AttributeName(u"val"));
}

std::optional<bool> ReadBooleanVal(const DOM::Element& element) {
    return ParseBoolean(ReadStringVal(element).value_or(u"true"));
}

std::optional<double> ReadDoubleVal(const DOM::Element& element) {
    return ParseDouble(ReadStringVal(element).value_or(u""));
}

std::optional<std::int16_t> ReadVertAlignVal(const DOM::Element& element) {
    const auto word = FindVertAlignRunWord(ReadStringVal(element).value_or(u""));
    if (word == VertAlignRun::Baseline) return 0;
    if (word == VertAlignRun::Superscript) return SuperscriptOffset;
    if (word == VertAlignRun::Subscript) return -SuperscriptOffset;
    return std::nullopt;
}

std::u16string UrlDecode(std::u16string_view text) {
    std::u16string decoded;
    bool inQuery = false;
    for (AppendEscaped(decoded, TakeEscapes(text)); !text.empty(); AppendEscaped(decoded, TakeEscapes(text))) {
        const char16_t unit = text.front();
        text.remove_prefix(1);
        inQuery = inQuery || unit == u'?';
        decoded.push_back(inQuery && unit == u'+' ? u' ' : unit);
    }
    return decoded;
}

} // namespace Orvane::Import
