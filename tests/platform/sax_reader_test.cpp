/*
 * Checks the XML reader by the string that Recorder makes of its events: namespaces, encodings,
 * refusals, limits and failures raised by the handler. Expected strings use the notation of
 * Recorder, in which "{uri}" marks a change of the element namespace.
 */
#include "sax_recorder.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(SaxReader, ResolvesNamespacesAndReferences) {
    Recorder recorder;
    // The DOCTYPE stands within a comment here and must not cause a refusal. The line break "\r\n"
    // reaches the handler as "\n".
    EXPECT_EQ(recorder.Read("\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!-- <!DOCTYPE a> -->"
                            "<a xmlns='urn:a' xmlns:r='urn:r' r:id='1' b='&lt;&amp;\xC3\xA9'><r:b/> x&#9;\r\n"
                            "<![CDATA[<y>]]><?pi?>\xF0\x9F\x98\x80<c xmlns=''> </c></a>"),
              FilterStatus::Ok);
    // The URI of r:id is written with the attribute and does not count as a change, so "{urn:r}"
    // still comes before b.
    EXPECT_EQ(recorder.events, u"{urn:a}<a urn:r|id=1 |b=<&\u00E9>{urn:r}<b></> x\t\n<y>\U0001F600{}<c> </></>");
}

TEST(SaxReader, TellsTheNamespaceOnlyWhenItChanges) {
    // Another prefix for the same URI is no change. The URIs "urn:a", "urn:ab" and "urn:abc" begin
    // alike, so comparing just a common beginning would miss a change.
    const std::pair<const char*, std::u16string_view> cases[] = {
        {"<a><b/></a>", u"<a><b></></>"},
        {"<a xmlns='urn:a'><b/><p:c xmlns:p='urn:a'/></a>", u"{urn:a}<a><b></><c></></>"},
        {"<a xmlns='urn:ab'><b xmlns='urn:a'/><c xmlns='urn:abc'/><d/></a>",
         u"{urn:ab}<a>{urn:a}<b></>{urn:abc}<c></>{urn:ab}<d></></>"},
        {"<a xmlns='urn:a'><b xmlns=''/><c/></a>", u"{urn:a}<a>{}<b></>{urn:a}<c></></>"},
    };
    for (const auto& [document, events] : cases) {
        Recorder recorder;
        EXPECT_EQ(recorder.Read(document), FilterStatus::Ok);
        EXPECT_EQ(recorder.events, events) << document;
    }
}

TEST(SaxReader, ReadsUtf16) {
    for (const bool bigEndian : {false, true}) {
        Recorder recorder;
        EXPECT_EQ(recorder.Read(Utf16(u"\uFEFF<?xml version='1.0' encoding='UTF-16'?><a>\u20AC</a>", bigEndian)),
                  FilterStatus::Ok);
        EXPECT_EQ(recorder.events, u"<a>\u20AC</>");
    }
}

TEST(SaxReader, RefusesWhatIsNotWellFormed) {
    // The byte FF occurs nowhere in UTF-8, and the prefix p is never declared.
    for (const auto* document : {"", "text", "<a>", "<a></b>", "<a/><b/>", "<a>&unknown;</a>", "<a>\xFF</a>",
                                 "<a b='1' b='2'/>", "<p:a/>", "<a p:b='1'/>"})
        EXPECT_EQ(Recorder().Read(document), FilterStatus::Failed) << document;
}

TEST(SaxReader, RefusesADocumentTypeBeforeAnyEvent) {
    // In the third document the comment's UTF-16 units have the bytes "--><aa". A search byte by
    // byte would see the comment end and an element start there, and overlook the declaration
    // after it.
    const std::string documents[] = {
        "<!DOCTYPE a><a/>",
        "<?xml version='1.0'?><!-- <a> --> <!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>",
        Utf16(u"\uFEFF<!-- \u2D2D\u3C3E\u6161 --><!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", false),
        Utf16(u"\uFEFF<!DOCTYPE a><a/>", true),
    };
    for (const auto& document : documents) {
        Recorder recorder;
        EXPECT_EQ(recorder.Read(document), FilterStatus::Failed);
        EXPECT_EQ(recorder.events, u"");
    }
}

TEST(SaxReader, RefusesAHugeNamespaceUri) {
    // The length includes the four characters of "urn:", so it must be at least 4. A URI of 2048
    // characters is the longest accepted.
    const auto document = [](std::size_t length) { return "<a xmlns:p='urn:" + std::string(length - 4, 'x') + "'/>"; };
    EXPECT_EQ(Recorder().Read(document(2048)), FilterStatus::Ok);
    EXPECT_EQ(Recorder().Read(document(2049)), FilterStatus::Failed);
}

TEST(SaxReader, ReadsADocumentTooLargeToHoldWholeInPieces) {
    // A value of 4 MB outlasts many pieces, and the comments make the whole more than a reader holds at once.
    const std::string value(4 << 20, 'v');
    std::string document = "<a b='" + value + "'>";
    // The 64 comments of 1 MB and the value of 4 MB add up to about 68 MB.
    for (int comment = 0; comment < 64; ++comment)
        document.append("<!--").append(1 << 20, ' ').append("-->");
    document += "<c/></a>";
    Recorder recorder;
    EXPECT_EQ(recorder.Read(document), FilterStatus::Ok);
    // Compared within EXPECT_TRUE, so that a failure does not print megabytes of text.
    EXPECT_TRUE(recorder.events == u"<a |b=" + std::u16string(value.begin(), value.end()) + u"><c></></>");
}

TEST(SaxReader, TheHandlersFailureEndsTheReadingWithItsStatus) {
    Recorder recorder;
    // The status is the handler's own and not the Failed of a malformed document.
    EXPECT_EQ(recorder.Read("<a><fail/><b/></a>"), FilterStatus::ReadFailed);
    EXPECT_EQ(recorder.events, u"<a>");
}

} // namespace
} // namespace Orvane
