/*
 * Finds the data of a ZIP entry and gives its bytes piece by piece, copied if stored and inflated
 * if deflated. ReadHeaders locates the data, Open prepares the reader, and Read is then called
 * until it returns 0. Only that last call runs Finish, which checks the end of the stream and the
 * CRC-32, so Error is final only after it.
 */
#include "package/part.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace Orvane {
namespace {

/// The local header's CRC-32 and sizes were not known when it was written.
constexpr std::uint16_t DataDescriptorFlag = 1 << 3;

constexpr std::uint16_t Version10 = 10;
constexpr std::uint16_t Version20 = 20;

// The version must match exactly, so an entry that asks for a higher one, such as 45, is refused.
bool IsSupported(const EntryDescription& entry) {
    if (entry.method == CompressionMethod::Stored)
        return entry.versionNeeded == Version10 || entry.versionNeeded == Version20;
    return entry.method == CompressionMethod::Deflated && entry.versionNeeded == Version20;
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
    // The extra length must be the local header's, as the directory's can differ. A header of 30
    // bytes at 100, a name of 8 and an extra field of 4 put the data at 142.
    part.dataOffset_ = nameOffset + name->size() + local->entry.extraLength;
    part.central_ = central.entry;
    part.checked_ = (local->entry.flags & DataDescriptorFlag) != 0 ? central.entry : local->entry;
    return part;
}

struct PartReader::Stream : z_stream {};

void PartReader::EndStream::operator()(Stream* stream) const {
    // Also runs after a failed inflateInit2; the stream then has no state, and inflateEnd only
    // returns an error.
    inflateEnd(stream);
    delete stream;
}

PartError PartReader::Open(const Part& part) {
    const auto& entry = part.central_;
    if (!IsSupported(entry)) return error_ = PartError::UnsupportedMethod;
    size_ = left_ = entry.uncompressedSize;
    checkedLeft_ = part.checked_.uncompressedSize;
    expectedCrc_ = part.checked_.crc;

    if (entry.method == CompressionMethod::Stored) {
        const auto data = part.package_.BytesAt(part.dataOffset_, size_);
        if (!data || entry.uncompressedSize > entry.compressedSize) return error_ = PartError::DecompressionFailed;
        data_ = *data;
        return PartError::Ok;
    }

    const auto data = part.package_.BytesAt(part.dataOffset_, entry.compressedSize);
    // Bounds the promised size before anything is inflated: 10 bytes of data can stand for at most
    // 10320.
    if (!data || size_ > data->size() * HighestDeflateRatio) return error_ = PartError::DecompressionFailed;
    stream_.reset(new Stream{});
    // Negative window bits mean raw deflate data, which is what a ZIP entry holds, without a zlib
    // header.
    if (const int result = inflateInit2(stream_.get(), -MAX_WBITS); result != Z_OK)
        return error_ = result == Z_MEM_ERROR ? PartError::NoByteArray : PartError::DecompressorInitFailed;
    stream_->next_in = reinterpret_cast<const Bytef*>(data->data());
    stream_->avail_in = static_cast<uInt>(data->size());
    return PartError::Ok;
}

std::size_t PartReader::Read(std::span<std::byte> buffer) {
    buffer = buffer.first(std::min<std::uint64_t>(buffer.size(), left_));
    if (error_ != PartError::Ok) return 0;
    // An empty buffer counts as the end too, so callers must pass room while bytes are left.
    if (buffer.empty()) {
        Finish();
        return 0;
    }

    std::size_t size = 0;
    if (!stream_) {
        const auto piece = data_.first(buffer.size());
        std::ranges::copy(piece, buffer.begin());
        size = piece.size();
        data_ = data_.subspan(size);
    } else {
        size = Inflate(buffer);
        if (error_ != PartError::Ok) return 0;
    }

    // The two sizes can differ. With 100 bytes under the CRC-32 and 120 promised, the last 20 are
    // given but not summed.
    const auto checked = std::min<std::uint64_t>(size, checkedLeft_);
    crc_ = static_cast<std::uint32_t>(crc32_z(crc_, reinterpret_cast<const Bytef*>(buffer.data()), checked));
    checkedLeft_ -= checked;
    left_ -= size;
    return size;
}

std::size_t PartReader::Inflate(std::span<std::byte> buffer) {
    if (!streamEnded_) {
        stream_->next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream_->avail_out = static_cast<uInt>(buffer.size());
        // A call may only take input, and 0 bytes would end the document.
        while (stream_->avail_out == buffer.size() && !streamEnded_) {
            switch (inflate(stream_.get(), Z_NO_FLUSH)) {
            case Z_OK: break;
            case Z_STREAM_END: streamEnded_ = true; break;
            case Z_MEM_ERROR: error_ = PartError::NoByteArray; return 0;
            // All input was set in Open, so a stream that is cut off gets Z_BUF_ERROR and ends
            // here.
            default: error_ = PartError::DecompressionFailed; return 0;
            }
        }
        // A short piece is returned as it is. Zeros follow only when the stream has ended without
        // a new byte.
        if (stream_->avail_out < buffer.size()) return buffer.size() - stream_->avail_out;
    }
    std::ranges::fill(buffer, std::byte{});
    return buffer.size();
}

void PartReader::Finish() {
    if (finished_) return;
    finished_ = true;
    // The stream must end where the promised bytes do.
    if (stream_ && !streamEnded_) {
        // With no room for output, only a stream that has no more bytes to give can reach its end.
        // The dummy is there because inflate refuses a null next_out.
        Bytef none = 0;
        stream_->next_out = &none;
        stream_->avail_out = 0;
        if (inflate(stream_.get(), Z_FINISH) != Z_STREAM_END) {
            error_ = PartError::DecompressionFailed;
            return;
        }
    }
    if (checkedLeft_ > 0 || crc_ != expectedCrc_) error_ = PartError::CrcMismatch;
}

} // namespace Orvane
