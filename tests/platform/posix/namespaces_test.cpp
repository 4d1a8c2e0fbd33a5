// The reader resolves namespaces itself, and must accept, refuse and report exactly as expat's own namespace
// processing does.

#include "../sax_recorder.h"

#include "base/utf8.h"

#include <gtest/gtest.h>

#include <expat.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane {
namespace {

// Expat puts this between the URI and the local name. XML 1.0 does not allow the character in a
// document, so it cannot be part of either.
constexpr char Separator = '\x1F';

/// The events of expat with namespace processing, written as Recorder writes them, or "refused".
class NamespaceAwareExpat {
public:
    // Meant for one document per object, since the events, the last URI and the refusal are not
    // reset.
    std::u16string Read(const std::string& document) {
        const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
            XML_ParserCreateNS(nullptr, Separator), XML_ParserFree);
        XML_SetUserData(parser.get(), this);
        XML_SetElementHandler(parser.get(), Start, End);
        XML_SetCharacterDataHandler(parser.get(), Characters);
        XML_SetStartNamespaceDeclHandler(parser.get(), Declaration);
        XML_SetStartDoctypeDeclHandler(parser.get(), DocumentType);
        const bool parsed =
            XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
        // The handlers cannot refuse by their result, so they set refused_ for the reader's own
        // limits, and expat's verdict is combined with it here.
        return parsed && !refused_ ? events_ : u"refused";
    }

private:
    static NamespaceAwareExpat& Self(void* data) { return *static_cast<NamespaceAwareExpat*>(data); }

    // An element "a:e" with a bound to "u" arrives as "u", the separator and "e". A name in no
    // namespace has no separator and gets an empty URI.
    static std::pair<std::string_view, std::string_view> Split(std::string_view name) {
        const auto separator = name.find(Separator);
        if (separator == name.npos) return {{}, name};
        return {name.substr(0, separator), name.substr(separator + 1)};
    }

    static void Start(void* data, const char* name, const char** attributes) {
        auto& self = Self(data);
        const auto [uri, localName] = Split(name);
        // The URI is written only when it differs from that of the last start tag, and an end tag
        // does not set it back. "<r xmlns='u'><p xmlns=''/><q/></r>" gives
        // "{u}<r>{}<p></>{u}<q></></>".
        if (uri != self.uri_) {
            self.uri_ = uri;
            self.events_.append(u"{").append(ToUtf16(uri)).append(u"}");
        }
        self.events_.append(u"<").append(ToUtf16(localName));
        // Names and values alternate in the array, which a null pointer ends.
        for (; *attributes; attributes += 2) {
            const auto [attributeUri, attributeName] = Split(attributes[0]);
            self.events_.append(u" ")
                .append(ToUtf16(attributeUri))
                .append(u"|")
                .append(ToUtf16(attributeName))
                .append(u"=")
                .append(ToUtf16(attributes[1]));
        }
        self.events_ += u'>';
    }
    static void End(void* data, const char*) { Self(data).events_ += u"</>"; }
    static void Characters(void* data, const char* text, int length) {
        // Expat may deliver one text in several calls. Appending without a mark makes the division
        // invisible in the comparison.
        Self(data).events_ += ToUtf16({text, static_cast<std::size_t>(length)});
    }
    static void Declaration(void* data, const char*, const char* uri) {
        // The URI is null when a declaration is undone, as by xmlns=''. The limit is counted in
        // UTF-16 units, hence the conversion before taking the size.
        if (uri && ToUtf16(uri).size() > LongestNamespaceUri) Self(data).refused_ = true;
    }
    static void DocumentType(void* data, const char*, const char*, const char*, int) { Self(data).refused_ = true; }

    std::u16string events_;
    std::string uri_;
    bool refused_ = false;
};

std::u16string ReadByTheReader(const std::string& document) {
    Recorder recorder;
    // Events before a failure are dropped, because the two parsers may notice the same error at
    // different points.
    return recorder.Read(document) == FilterStatus::Ok ? recorder.events : u"refused";
}

/// The document in UTF-8 and in UTF-16, whose names expat reads by other tables.
std::array<std::string, 2> Encodings(const std::string& document) {
    // The byte order mark tells expat the encoding. This works because the documents compared here
    // declare none themselves.
    auto utf16 = Utf16(u"\uFEFF", false);
    utf16 += Utf16(ToUtf16(document), false);
    return {document, std::move(utf16)};
}

void ExpectAsNamespaceAwareExpat(const std::string& document) {
    // A fresh parser and a fresh recorder serve each encoding, so nothing carries over.
    for (const auto& encoded : Encodings(document))
        EXPECT_EQ(ReadByTheReader(encoded), NamespaceAwareExpat().Read(encoded)) << document;
}

// The standard binds these two URIs to the prefixes xml and xmlns. The attributes below try them
// with the right prefix, with others and as the default namespace.
const std::string XmlUri = "http://www.w3.org/XML/1998/namespace";
const std::string XmlnsUri = "http://www.w3.org/2000/xmlns/";

TEST(XmlNamespaces, NamesAndDeclarationsInEveryCombination) {
    // The cases after the prefix turn on which character may start a local name: digits, "-", ".",
    // U+0300 and U+00B7 may only continue one, while "_" and U+00E9 may start it.
    const std::string names[] = {"e",        "a:e",  "b:e",        "xml:e",      "xmlns:e",    "xmlns",
                                 "xmlnsa:e", ":e",   "a:",         "a:b:c",      "a:1",        "a:_e",
                                 "a:-e",     "a:.e", "a:\xC3\xA9", "a:\xCC\x80", "a:\xC2\xB7", "a\xCC\x80"};
    // Some entries differ only in order, since a prefix may be used before its declaration in the
    // same tag. Others miss a reserved URI by one character, added at its end or removed from its
    // start. In the last one the references must be resolved first, giving "u1&".
    const std::string attributes[] = {
        "",
        " x='1'",
        " a:x='1'",
        " b:x='1'",
        " a:x='1' b:x='2'",
        " a:x='1' x='2'",
        " xml:x='1' a:x='2'",
        " a:xmlns='1'",
        " xmlns:a='u'",
        " xmlns:b='u'",
        " xmlns:b='v' b:x='1'",
        " b:x='1' xmlns:b='v'",
        " xmlns:a=''",
        " xmlns=''",
        " xmlns='u'",
        " xmlns:a='u' xmlns:a='v'",
        " xmlns:xml='" + XmlUri + "'",
        " xmlns:xml='x'",
        " xmlns:xml=''",
        " xmlns:xmlns='x'",
        " xmlns:xmlns='" + XmlnsUri + "'",
        " xmlns:c='" + XmlUri + "'",
        " xmlns:c='" + XmlnsUri + "'",
        " xmlns='" + XmlUri + "'",
        " xmlns='" + XmlnsUri + "'",
        " xmlns:c='" + XmlUri + "x'",
        " xmlns:c='" + XmlUri.substr(1) + "'",
        " xmlns:XML='x'",
        " :x='1'",
        " x:='1'",
        " a:x:y='1'",
        " xmlns:='u'",
        " xmlns:a:b='u'",
        " xmlns:c='u&#x31;&amp;'",
    };
    for (const auto& name : names) {
        for (const auto& inner : attributes) {
            ExpectAsNamespaceAwareExpat("<r xmlns:a='u'><" + name + inner + "/></r>");
            // The same element appears under each outer set and is followed by its bare name, for
            // which the inner declarations must no longer hold. With 18 names and 34 attribute
            // sets this makes 21420 documents in all, each read in two encodings.
            for (const auto& outer : attributes)
                ExpectAsNamespaceAwareExpat("<r" + outer + "><" + name + inner + "/><" + name + "/></r>");
        }
    }
}

TEST(XmlNamespaces, ScopesEndWithTheirElements) {
    // The cases cover a prefix used after its scope, a default namespace undone and restored, and
    // a prefix bound anew. In the one with two prefixes for "u", a:x and b:x in one tag are the
    // same attribute twice, although their spelling differs.
    for (const char* document : {
             "<r><p xmlns:a='u'><a:x/></p><a:y/></r>",
             "<r xmlns='u'><p xmlns=''><q/></p><q/></r>",
             "<r xmlns:a='u'><p xmlns:a='v'><a:x a:y='1'/></p><a:x/></r>",
             "<a:r xmlns:a='u'><a:p xmlns:a='u'/><p xmlns='u'/><a:p/></a:r>",
             "<r xmlns='u'><p xmlns='v'/><p xmlns='u'/><p/></r>",
             "<r xmlns:a='u' xmlns:b='u'><a:p b:x='1' a:y='2'/><b:p a:x='1' b:x='2'/></r>",
             "<r xmlns:a='u'></a:r>",
             "<a:r xmlns:a='u'></r>",
         })
        ExpectAsNamespaceAwareExpat(document);
}

TEST(XmlNamespaces, ProcessingInstructionsAndReferences) {
    // A colon is not allowed in the target of an instruction or in an entity's name, but it is
    // plain text in a comment or a CDATA section.
    for (const char* document : {"<?a:b x?><r/>", "<r><?a:b?></r>", "<r><?ab?></r>", "<?xml version='1.0'?><r/>",
                                 "<r>&a:b;</r>", "<r x='&a:b;'/>", "<r><!-- a:b:c --><![CDATA[<a:b:c>]]></r>"})
        ExpectAsNamespaceAwareExpat(document);
}

// Expat's tables for UTF-16 and ISO-8859-1 let these start a name, as its tables for UTF-8 do not. They are not name
// characters, and a local name must be a name, so the reader refuses them after a prefix in every encoding.
constexpr char32_t NoNameCharacters[] = {U'\u00AA', U'\u00B5', U'\u00BA'};

TEST(XmlNamespaces, EveryCharacterThatMayFollowAPrefix) {
    std::vector<char32_t> characters;
    for (char32_t character = 0x20; character < 0x10000; ++character) {
        // Surrogates are no characters and have no UTF-8 form, so they are left out. Markup
        // characters stay in: "/" or ">" yields a different document, which both parsers must
        // still judge alike.
        if (character < 0xD800 || character > 0xDFFF) characters.push_back(character);
    }
    // Characters from U+10000 on take four bytes in UTF-8 and a surrogate pair in UTF-16, so a few
    // samples cover that path.
    for (const char32_t character : {U'\U00010000', U'\U0001D7CE', U'\U000E0100', U'\U0010FFFD'})
        characters.push_back(character);

    for (const char32_t character : characters) {
        std::string utf8;
        if (character < 0x80) {
            utf8 = {static_cast<char>(character)};
        } else if (character < 0x800) {
            // Two bytes hold 5 and 6 bits: U+00E9 becomes C3 A9.
            utf8 = {static_cast<char>(0xC0 | (character >> 6)), static_cast<char>(0x80 | (character & 0x3F))};
        } else if (character < 0x10000) {
            // Three bytes hold 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            utf8 = {static_cast<char>(0xE0 | (character >> 12)), static_cast<char>(0x80 | ((character >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (character & 0x3F))};
        } else {
            // Four bytes hold 3, 6, 6 and 6 bits: U+10000 becomes F0 90 80 80.
            utf8 = {static_cast<char>(0xF0 | (character >> 18)), static_cast<char>(0x80 | ((character >> 12) & 0x3F)),
                    static_cast<char>(0x80 | ((character >> 6) & 0x3F)), static_cast<char>(0x80 | (character & 0x3F))};
        }
        // Twice, so that the second is answered from what the first learnt.
        const std::string document = "<r xmlns:a='u'><a:" + utf8 + "/><a:" + utf8 + "x a:" + utf8 + "='1'/></r>";
        for (const auto& encoded : Encodings(document)) {
            const auto expected =
                std::ranges::count(NoNameCharacters, character) ? u"refused" : NamespaceAwareExpat().Read(encoded);
            // An assertion ends the test at the first difference, where a mere expectation could
            // report tens of thousands. The character is printed as a decimal number.
            ASSERT_EQ(ReadByTheReader(encoded), expected)
                << static_cast<std::uint32_t>(character) << (encoded == document ? " in UTF-8" : " in UTF-16");
        }
    }
}

} // namespace
} // namespace Orvane
