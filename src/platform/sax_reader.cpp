/*
 * Lets a document already in memory go through the reader for sources, by serving its bytes in
 * order.
 */
#include "platform/sax_reader.h"

#include <algorithm>

namespace Orvane {
namespace {

class WholeDocument final : public XmlSource {
public:
    explicit WholeDocument(std::span<const std::byte> document) : rest_(document) {}

    std::size_t Read(std::span<std::byte> buffer) override {
        // With 10 bytes left, a buffer of 4 gets 4, 4, 2, then 0 for the end.
        const auto piece = rest_.first(std::min(buffer.size(), rest_.size()));
        std::ranges::copy(piece, buffer.begin());
        rest_ = rest_.subspan(piece.size());
        return piece.size();
    }

private:
    // Only a view, so the caller's bytes must outlive the reading.
    std::span<const std::byte> rest_;
};

} // namespace

void ReadXml(std::span<const std::byte> document, SaxHandler& handler) {
    WholeDocument source(document);
    ReadXml(source, handler);
}

} // namespace Orvane
