#include "package/part.h"

#include "platform/large_pages.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace Orvane {
namespace {

/// The local header's CRC-32 and sizes were not known when it was written.
constexpr std::uint16_t DataDescriptorFlag = 1 << 3;

constexpr std::uint16_t Version10 = 10;
constexpr std::uint16_t Version20 = 20;

bool IsSupported(const EntryDescription& entry) {
    if (entry.method == CompressionMethod::Stored)
        return entry.versionNeeded == Version10 || entry.versionNeeded == Version20;
    return entry.method == CompressionMethod::Deflated && entry.versionNeeded == Version20;
}

PartError InflateAll(std::span<const std::byte> input, std::span<std::byte> output) {
    z_stream stream{};
    if (const int result = inflateInit2(&stream, -MAX_WBITS); result != Z_OK)
        return result == Z_MEM_ERROR ? PartError::NoByteArray : PartError::DecompressorInitFailed;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> owner(&stream, inflateEnd);

    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    return inflate(&stream, Z_FINISH) == Z_STREAM_END ? PartError::Ok : PartError::DecompressionFailed;
}

} // namespace

std::optional<Part> Part::ReadHeaders(ByteReader package, const CentralFileHeader& central) {
    const auto local = package.ReadAt<LocalFileHeader>(central.localHeaderOffset);
    if (!local) return std::nullopt;
    const auto nameOffset = central.localHeaderOffset + sizeof(LocalFileHeader);
    const auto name = package.BytesAt(nameOffset, local->entry.nameLength);
    if (!name) return std::nullopt;

    Part part;
    part.package_ = package;
    part.name_ = {reinterpret_cast<const char*>(name->data()), name->size()};
    part.dataOffset_ = nameOffset + name->size() + local->entry.extraLength;
    part.central_ = central.entry;
    part.checked_ = (local->entry.flags & DataDescriptorFlag) != 0 ? central.entry : local->entry;
    return part;
}

PartError Part::GetContent(PartContent& content) const {
    if (!IsSupported(central_)) return PartError::UnsupportedMethod;
    const auto error = central_.method == CompressionMethod::Deflated ? Inflate(content) : Locate(content);
    if (error != PartError::Ok) return error;

    const auto covered = ByteReader(content.bytes).BytesAt(0, checked_.uncompressedSize);
    if (!covered || crc32_z(0, reinterpret_cast<const Bytef*>(covered->data()), covered->size()) != checked_.crc)
        return PartError::CrcMismatch;
    return PartError::Ok;
}

PartError Part::Inflate(PartContent& content) const {
    const std::size_t size = central_.uncompressedSize;
    const auto data = package_.BytesAt(dataOffset_, central_.compressedSize);
    if (!data || size > data->size() * HighestDeflateRatio) return PartError::DecompressionFailed;

    // Zeroed, since a stream may end early; the CRC-32 then decides.
    content.inflated.reset(static_cast<std::byte*>(std::calloc(std::max<std::size_t>(size, 1), 1)));
    if (!content.inflated) return PartError::NoByteArray;
    PreferLargePages(content.inflated.get(), size);
    content.bytes = {content.inflated.get(), size};
    return InflateAll(*data, {content.inflated.get(), size});
}

PartError Part::Locate(PartContent& content) const {
    const auto data = package_.BytesAt(dataOffset_, central_.uncompressedSize);
    if (!data || central_.uncompressedSize > central_.compressedSize) return PartError::DecompressionFailed;
    content.bytes = *data;
    return PartError::Ok;
}

} // namespace Orvane
