/*
 * Parses an XML document with an installed MSXML and passes its events to a SaxHandler. ReadXml
 * puts an XMLParser on the stack, which is the reader's content and error handler, and the reader
 * takes its bytes from a DocumentStream once that stream has checked the prolog. Parser and stream
 * share one DeferredFailure: when a handler or the source fails inside a callback, the reader is
 * stopped with E_ABORT, and Parse raises the kept failure after the reader has returned. Without
 * MSXML the handler gets no events.
 */
#include "platform/sax_reader.h"

#include "base/hashing.h"
#include "base/non_copyable.h"
#include "base/status.h"
#include "platform/deferred_failure.h"
#include "platform/windows/xml_prolog.h"

#include <windows.h>

#include <msxml2.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Orvane {
namespace {

struct MsxmlVersion {
    /// A version is there when its attributes class can be created.
    CLSID attributesClass;
    // Resolved to a class id at run time, when the reader is created.
    const wchar_t* readerProgId;
};

// Tried from first to last, so 6.0 is taken before 4.0, and 4.0 before 3.0.
constexpr std::array<MsxmlVersion, 3> MsxmlVersions = {{
    {{0x88D96A0E, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}}, L"Msxml2.SAXXMLReader.6.0"},
    {{0x88D969CA, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}}, L"Msxml2.SAXXMLReader.4.0"},
    {{0x3E784A01, 0xF3AE, 0x4DC0, {0x93, 0x54, 0x95, 0x26, 0xB9, 0x37, 0x0E, 0xBA}}, L"Msxml2.SAXXMLReader.3.0"},
}};

// MinGW declares the interfaces of MSXML without their ids.
template <typename Interface>
constexpr IID InterfaceId = __uuidof(Interface);
// These specialisations must stand before the first use of InterfaceId for their interfaces, which
// would otherwise instantiate the general template.
template <>
constexpr IID InterfaceId<IMXAttributes> = {
    0xF10D27CC, 0x3EC0, 0x415C, {0x8E, 0xD8, 0x77, 0xAB, 0x1C, 0x5E, 0x72, 0x62}};
template <>
constexpr IID InterfaceId<ISAXXMLReader> = {
    0xA4F96ED0, 0xF829, 0x476E, {0x81, 0xC0, 0xCD, 0xC7, 0xBD, 0x2A, 0x08, 0x02}};
template <>
constexpr IID InterfaceId<ISAXContentHandler> = {
    0x1545CDFA, 0x9E4E, 0x4497, {0xA8, 0xA4, 0x2B, 0xF7, 0xD0, 0x11, 0x2C, 0x44}};
template <>
constexpr IID InterfaceId<ISAXErrorHandler> = {
    0xA60511C4, 0xCCF5, 0x479E, {0x98, 0xA3, 0xDC, 0x8D, 0xC5, 0x45, 0xB7, 0xD0}};

// unique_ptr calls this only for a pointer that is not null, so an owner of nothing releases
// nothing.
struct ReleaseInterface {
    void operator()(IUnknown* object) const { object->Release(); }
};

template <typename Interface>
using ComPointer = std::unique_ptr<Interface, ReleaseInterface>;

// Lack of memory stays distinct as std::bad_alloc, while other failures become
// FilterStatus::Failed. Success codes other than S_OK pass too.
void Require(HRESULT result) {
    if (result == E_OUTOFMEMORY) throw std::bad_alloc();
    if (FAILED(result)) Fail(FilterStatus::Failed);
}

bool IsInstalled(const MsxmlVersion& version) {
    void* attributes = nullptr;
    const HRESULT result =
        CoCreateInstance(version.attributesClass, nullptr, CLSCTX_SERVER, InterfaceId<IMXAttributes>, &attributes);
    // Owns the object before the result is looked at, so it is released on each way out; after a
    // failed creation the pointer is null.
    const ComPointer<IMXAttributes> owner(static_cast<IMXAttributes*>(attributes));
    // Lack of memory does not show that the version is absent, so it must not send the search on
    // to an older one.
    if (result == E_OUTOFMEMORY) throw std::bad_alloc();
    return SUCCEEDED(result);
}

/// Null when no version of MSXML is there.
ComPointer<ISAXXMLReader> CreateReader() {
    const auto* const version = std::ranges::find_if(MsxmlVersions, IsInstalled);
    if (version == MsxmlVersions.end()) return nullptr;

    // A version has been found by now, so a failure from here on is an error and no longer means
    // that MSXML is absent.
    CLSID readerClass;
    Require(CLSIDFromProgID(version->readerProgId, &readerClass));
    IUnknown* object = nullptr;
    Require(CoCreateInstance(readerClass, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&object)));
    // Holds the reference from CoCreateInstance. QueryInterface below adds another for the caller,
    // so the reader outlives the release at the end of this function.
    const ComPointer<IUnknown> owner(object);
    Require(OleRun(object));
    void* reader = nullptr;
    Require(object->QueryInterface(InterfaceId<ISAXXMLReader>, &reader));
    return ComPointer<ISAXXMLReader>(static_cast<ISAXXMLReader*>(reader));
}

// Views the text in place, which works because wchar_t is a UTF-16 unit on Windows. The text
// belongs to the reader and lasts only for the callback, so whoever keeps it must copy it.
std::u16string_view View(const wchar_t* text, int length) {
    return {reinterpret_cast<const char16_t*>(text), static_cast<std::size_t>(length)};
}

/// A COM object that lives on the stack, and so counts no references.
template <typename First, typename... Others>
class StackObject : NonCopyable, public First, public Others... {
public:
    // Each offer overwrites the pointer only when its id matches, so an unknown id leaves it null.
    // IUnknown is answered through First: with several bases the conversion would be ambiguous,
    // and COM wants the same IUnknown pointer from an object each time.
    STDMETHODIMP QueryInterface(REFIID id, void** object) override {
        *object = id == InterfaceId<IUnknown> ? static_cast<First*>(this) : nullptr;
        Offer<First>(id, object);
        (Offer<Others>(id, object), ...);
        return *object ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 0; }
    STDMETHODIMP_(ULONG) Release() override { return 0; }

private:
    template <typename Interface>
    void Offer(REFIID id, void** object) {
        // The cast moves the pointer to the base that implements the interface; for the second and
        // later bases that is not the address of the first.
        if (id == InterfaceId<Interface>) *object = static_cast<Interface*>(this);
    }
};

/// Hands the reader the document as the source gives it. Wine's reader is also wrong and slow on a byte array.
class DocumentStream final : public StackObject<ISequentialStream> {
public:
    DocumentStream(XmlSource& source, DeferredFailure& failure) : source_(source), failure_(failure) {}

    /// Reads ahead as far as the check needs. The check starts again each time, so what it reads doubles: a prolog of
    /// many megabytes still takes linear time.
    bool HasPlainProlog() {
        // When the source fills each request, the total grows from 64 to 128 to 256 KiB. A read of
        // nothing sets ended_, and the check then always gives an answer, which ends the loop.
        constexpr std::size_t FirstPiece = 64 << 10;
        for (;;) {
            if (const auto plain = CheckProlog(ahead_, ended_)) return *plain;
            const auto size = ahead_.size();
            ahead_.resize(size + std::max(size, FirstPiece));
            // No COM code is on the stack here, so an exception from the source can go straight to
            // the caller of Parse.
            const auto added = source_.Read(std::span(ahead_).subspan(size));
            // Cuts off the zeros that the resize added beyond what arrived, or the check would
            // take them for text.
            ahead_.resize(size + added);
            ended_ = added == 0;
        }
    }

    // Serves the bytes read ahead first and turns to the source only when they are used up. One
    // call does not mix the two: with 100 bytes left and 4096 wanted, it gives 100.
    STDMETHODIMP Read(void* buffer, ULONG size, ULONG* read) override {
        const std::span wanted(static_cast<std::byte*>(buffer), size);
        std::size_t given = 0;
        if (aheadGiven_ < ahead_.size()) {
            const auto piece =
                std::span(ahead_).subspan(aheadGiven_).first(std::min<std::size_t>(size, ahead_.size() - aheadGiven_));
            std::ranges::copy(piece, wanted.begin());
            given = piece.size();
            aheadGiven_ += given;
        } else if (!ended_ && !failure_.Attempt([&] { given = source_.Read(wanted); })) {
            return E_ABORT;
        }
        // A COM caller may pass null when it does not want the count.
        if (read) *read = static_cast<ULONG>(given);
        return S_OK;
    }
    STDMETHODIMP Write(const void*, ULONG, ULONG*) override { return STG_E_ACCESSDENIED; }

private:
    XmlSource& source_;
    DeferredFailure& failure_;
    /// What the prolog check read ahead, and how much of it the reader has taken.
    std::vector<std::byte> ahead_;
    // Never more than the size of ahead_; when equal, reads go to the source.
    std::size_t aheadGiven_ = 0;
    // Set when the source has given nothing, after which it is not asked again.
    bool ended_ = false;
};

// One object serves one document: uri_ starts empty, so the first element with a namespace
// announces it, and a first element without one announces nothing.
class XMLParser final : public StackObject<ISAXContentHandler, ISAXErrorHandler> {
public:
    explicit XMLParser(SaxHandler& handler) : handler_(handler) {}

    void Parse(XmlSource& document) {
        // Declared before the reader and so destroyed after it, because the pointers that the
        // reader holds to the stream do not keep it alive.
        DocumentStream stream(document, failure_);
        const auto reader = CreateReader();
        if (!reader) return;
        Require(reader->putContentHandler(this));
        Require(reader->putErrorHandler(this));

        // Has to come before the parse. What it reads ahead stays in the stream, from which the
        // reader then gets the document from its first byte.
        if (!stream.HasPlainProlog()) Fail(FilterStatus::Failed);
        // For encodings in which the check above cannot see a declaration. Old versions do not know the feature.
        reader->putFeature(L"prohibit-dtd", VARIANT_TRUE);

        // Never cleared, since it holds the address of a stack object and no counted reference.
        VARIANT input{};
        input.vt = VT_UNKNOWN;
        input.punkVal = &stream;
        const HRESULT result = reader->parse(input);
        // Comes before the check of the result: after a failure in a callback that result is only
        // the echo of E_ABORT, and Require would hide the real cause behind FilterStatus::Failed.
        failure_.Rethrow();
        Require(result);
    }

    STDMETHODIMP startElement(const wchar_t* uri, int uriLength, const wchar_t* name, int nameLength, const wchar_t*,
                              int, ISAXAttributes* attributes) override {
        return Forward([&] {
            // Nearly every element is in the namespace of the one before it.
            if (const auto namespaceUri = View(uri, uriLength); !ByUnits::Equal(namespaceUri, uri_)) {
                // A copy, because the view ends with the callback. Elements in the namespaces a,
                // a, b, a announce a, b, a.
                uri_ = namespaceUri;
                handler_.OnElementNamespace(uri_);
            }
            handler_.OnStartElement(View(name, nameLength), MakeSAXAttrList(attributes));
        });
    }
    // The handler gets no name and has to know for itself which element is open; by XML's nesting
    // it is the last one started and not yet ended.
    STDMETHODIMP endElement(const wchar_t*, int, const wchar_t*, int, const wchar_t*, int) override {
        return Forward([&] { handler_.OnEndElement(); });
    }
    // A reader may deliver one stretch of text in several calls, so the handler must not take a
    // call for the whole text.
    STDMETHODIMP characters(const wchar_t* text, int length) override {
        return Forward([&] { handler_.OnCharacters(View(text, length)); });
    }
    // Comes before the start tag that declares the prefix, so an overlong URI stops the parse
    // before that element is passed on. A URI of exactly LongestNamespaceUri units is accepted.
    STDMETHODIMP startPrefixMapping(const wchar_t*, int, const wchar_t* uri, int length) override {
        return Forward([&] {
            if (View(uri, length).size() > LongestNamespaceUri) Fail(FilterStatus::Failed);
        });
    }

    // Events that the handler is not told about. They still have to return S_OK, as a failure code
    // would stop the parse.
    STDMETHODIMP putDocumentLocator(ISAXLocator*) override { return S_OK; }
    STDMETHODIMP startDocument() override { return S_OK; }
    STDMETHODIMP endDocument() override { return S_OK; }
    STDMETHODIMP endPrefixMapping(const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP ignorableWhitespace(const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP processingInstruction(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
    STDMETHODIMP skippedEntity(const wchar_t*, int) override { return S_OK; }

    // After a fatal error the reader ends the parse by itself.
    STDMETHODIMP error(ISAXLocator*, const wchar_t*, HRESULT) override { return S_OK; }
    STDMETHODIMP fatalError(ISAXLocator*, const wchar_t*, HRESULT) override { return S_OK; }
    STDMETHODIMP ignorableWarning(ISAXLocator*, const wchar_t*, HRESULT) override { return S_OK; }

private:
    // C++ exceptions must not pass through the reader's COM frames, so every call of the handler
    // goes through here.
    template <typename Event>
    HRESULT Forward(const Event& event) {
        return failure_.Attempt(event) ? S_OK : E_ABORT;
    }

    // Refills attributes_ for each start tag, which reuses its memory. The list is empty when
    // there are no attributes or their count cannot be read.
    SAXAttrList MakeSAXAttrList(ISAXAttributes* attributes) {
        attributes_.clear();
        int count = 0;
        if (!attributes || FAILED(attributes->getLength(&count))) return attributes_;

        for (int i = 0; i < count; ++i) {
            struct {
                const wchar_t* text = nullptr;
                int length = 0;
            } uri, name, qualified, value;
            // An attribute without a readable name is left out, whereas one without a readable
            // value stays, with an empty value.
            if (FAILED(attributes->getName(i, &uri.text, &uri.length, &name.text, &name.length, &qualified.text,
                                           &qualified.length)))
                continue;
            const auto qualifiedName = View(qualified.text, qualified.length);
            // Namespace declarations are not passed on. The colon in the test matters: xmlns:r is
            // dropped, but a name such as xmlnsr is kept.
            if (qualifiedName == u"xmlns" || qualifiedName.starts_with(u"xmlns:")) continue;
            if (FAILED(attributes->getValue(i, &value.text, &value.length))) value = {};
            attributes_.push_back(
                {View(uri.text, uri.length), View(name.text, name.length), View(value.text, value.length)});
        }
        return attributes_;
    }

    SaxHandler& handler_;
    DeferredFailure failure_;
    std::vector<SAXAttr> attributes_;
    /// That of the last start tag.
    std::u16string uri_;
};

} // namespace

// The calling thread must have COM initialised. Otherwise no version can be created, and the call
// ends as if MSXML were absent.
void ReadXml(XmlSource& document, SaxHandler& handler) {
    XMLParser(handler).Parse(document);
}

} // namespace Orvane
