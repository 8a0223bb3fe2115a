#include "journal/Record.h"

#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr char mark[4] = {'Q', 'v', 'J', 'r'};
constexpr std::size_t headerSize = RecordHeaderSize;
// No record comes near this; a damaged length beyond it is passed over without reading on.
constexpr std::uint32_t maxPayload = 1u << 20;

using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

CrcTables makeTables()
{
    CrcTables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0x82F63B78u : c >> 1;
        t[0][i] = c;
    }
    // t[s][i] is what byte i contributes once s zero bytes have followed it, so Crc32c can look up
    // eight bytes separately and XOR the results.
    for (std::uint32_t i = 0; i < 256; ++i)
        for (int s = 1; s < 8; ++s)
            t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
    return t;
}

const CrcTables& tables()
{
    static const CrcTables t = makeTables();
    return t;
}

void putU32(std::string& out, std::uint32_t v)
{
    char bytes[4];
    PutLittleEndian(bytes, v);
    out.append(bytes, 4);
}

std::uint32_t getU32(const char* p)
{
    std::uint32_t v = 0;
    // The cast to uint8_t comes first: where char is signed, a byte of 0x80 or more would
    // otherwise set every bit above it.
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(std::uint8_t(p[i])) << (8 * i);
    return v;
}

// The checksum of a record's length, its four bytes as they stand in the record.
std::uint32_t lengthCrc(std::uint32_t length)
{
    char len[4];
    PutLittleEndian(len, length);
    return Crc32c(std::string_view(len, 4));
}

#if defined(__x86_64__)
// The processor's own CRC-32C instruction, where it has one: a large run's plan is checked
// at several bytes a cycle instead of one.
__attribute__((target("sse4.2"))) std::uint32_t crc32cByInstruction(std::string_view data,
                                                                    std::uint32_t crc)
{
    std::uint64_t c = ~crc;
    const char* p = data.data();
    std::size_t n = data.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        c = __builtin_ia32_crc32di(c, word);
    }
    // The last bytes four, two and one at a time: each step waits for the one before, and a
    // record's length is seldom a whole number of words.
    auto c32 = std::uint32_t(c);
    if (n >= 4) {
        std::uint32_t word;
        std::memcpy(&word, p, 4);
        c32 = __builtin_ia32_crc32si(c32, word);
        p += 4;
        n -= 4;
    }
    if (n >= 2) {
        std::uint16_t half;
        std::memcpy(&half, p, 2);
        c32 = __builtin_ia32_crc32hi(c32, half);
        p += 2;
        n -= 2;
    }
    if (n > 0)
        c32 = __builtin_ia32_crc32qi(c32, std::uint8_t(*p));
    return ~c32;
}

bool hasCrcInstruction()
{
    static const bool has = __builtin_cpu_supports("sse4.2");
    return has;
}
#endif

bool tableOnly = false;

#if defined(__x86_64__)
__attribute__((target("sse4.2"))) std::uint32_t crc32cFrameByInstruction(std::uint32_t length,
                                                                         std::string_view payload)
{
    // The length's four bytes, lowest first, in one step.
    return crc32cByInstruction(payload, ~__builtin_ia32_crc32si(~0u, length));
}
#endif

// A record's checksum covers its length, then its payload: one pass where the processor has
// the instruction, since a large run seals a record or two a file.
std::uint32_t frameCrc(std::uint32_t length, std::string_view payload)
{
#if defined(__x86_64__)
    if (!tableOnly && hasCrcInstruction())
        return crc32cFrameByInstruction(length, payload);
#endif
    return Crc32c(payload, lengthCrc(length));
}

// Multiplies two polynomials modulo the CRC-32C polynomial, both in the checksum's reflected
// form (bit 31 is the constant term).
std::uint32_t multiplyModPoly(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t product = 0;
    for (std::uint32_t bit = 1u << 31; bit != 0; bit >>= 1) {
        if (a & bit)
            product ^= b;
        b = (b & 1) ? (b >> 1) ^ 0x82F63B78u : b >> 1;
    }
    return product;
}

// x to the power of 8 * 2^k, for k = 0..63: shifting a checksum past 2^k bytes.
const std::array<std::uint32_t, 64>& byteShifts()
{
    static const std::array<std::uint32_t, 64> shifts = [] {
        std::array<std::uint32_t, 64> t{};
        std::uint32_t p = 1u << 30; // x
        for (int i = 0; i < 3; ++i)
            p = multiplyModPoly(p, p); // x^8: one byte
        for (auto& s : t) {
            s = p;
            p = multiplyModPoly(p, p);
        }
        return t;
    }();
    return shifts;
}

} // namespace

void UseCrcTableOnly(bool only)
{
    tableOnly = only;
}

std::uint32_t Crc32cCombine(std::uint32_t first, std::uint32_t second, std::size_t secondSize)
{
    const auto& shifts = byteShifts();
    std::uint32_t p = 1u << 31; // 1
    for (std::size_t k = 0; secondSize != 0; secondSize >>= 1, ++k)
        if (secondSize & 1)
            p = multiplyModPoly(p, shifts[k]);
    return multiplyModPoly(p, first) ^ second;
}

std::uint32_t Crc32c(std::string_view data, std::uint32_t crc)
{
#if defined(__x86_64__)
    if (!tableOnly && hasCrcInstruction())
        return crc32cByInstruction(data, crc);
#endif
    const CrcTables& t = tables();
    crc = ~crc;
    const auto* p = reinterpret_cast<const std::uint8_t*>(data.data());
    std::size_t n = data.size();
    while (n >= 8) {
        std::uint32_t lo = crc ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                  std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
        crc = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
              t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
        p += 8;
        n -= 8;
    }
    while (n--)
        crc = (crc >> 8) ^ t[0][(crc ^ *p++) & 0xFF];
    return ~crc;
}

// Keeps the record's start as an offset, since out's buffer may move as it grows. The type is the
// payload's first byte and counts towards its length.
TRecordWriter::TRecordWriter(std::string& out, TRecordType type) : out_(out), start_(out.size())
{
    out_.append(mark, 4);
    out_.append(8, '\0'); // length and checksum, once the payload is there
    out_.push_back(char(type));
}

TRecordWriter& TRecordWriter::U32(std::uint32_t v)
{
    putU32(out_, v);
    return *this;
}

TRecordWriter& TRecordWriter::U64(std::uint64_t v)
{
    char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((v >> (8 * i)) & 0xFF);
    out_.append(bytes, 8);
    return *this;
}

TRecordWriter& TRecordWriter::Bytes(std::string_view s)
{
    putU32(out_, std::uint32_t(s.size()));
    out_.append(s);
    return *this;
}

// Everything after the header counts as payload, so nothing else may be appended to out before
// this. A type and one U32 give length 5 and a record of 17 bytes.
void TRecordWriter::Finish()
{
    const std::size_t payloadAt = start_ + headerSize;
    const auto length = std::uint32_t(out_.size() - payloadAt);
    const std::uint32_t crc = frameCrc(length, std::string_view(out_).substr(payloadAt, length));
    for (int i = 0; i < 4; ++i) {
        out_[start_ + 4 + i] = char((length >> (8 * i)) & 0xFF);
        out_[start_ + 8 + i] = char((crc >> (8 * i)) & 0xFF);
    }
}

char* PutOpenRecord(char* p, std::size_t payloadSize)
{
    std::memcpy(p, mark, 4);
    PutLittleEndian(p + 4, std::uint32_t(payloadSize));
    std::memset(p + 8, 0, 4);
    return p + headerSize;
}

void SealRecord(char* start)
{
    const std::uint32_t length = getU32(start + 4);
    const std::uint32_t crc = frameCrc(length, std::string_view(start + headerSize, length));
    PutLittleEndian(start + 8, crc);
}

std::size_t AppendOpenRecord(std::string& out, std::size_t payloadSize)
{
    const std::size_t start = out.size();
    out.resize(start + headerSize);
    PutOpenRecord(out.data() + start, payloadSize);
    return start;
}

void SealRecordAt(std::string& out, std::size_t start)
{
    SealRecord(out.data() + start);
}

// A read that falls short takes nothing and makes all later ones fail too, so a caller may read
// every field and ask Ok() once.
bool TRecordReader::take(std::size_t n, std::string_view& out)
{
    if (!ok_ || rest_.size() < n) {
        ok_ = false;
        return false;
    }
    out = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return true;
}

TRecordType TRecordReader::Type()
{
    std::string_view b;
    return take(1, b) ? TRecordType(std::uint8_t(b[0])) : TRecordType(0);
}

std::uint32_t TRecordReader::U32()
{
    std::string_view b;
    return take(4, b) ? getU32(b.data()) : 0;
}

std::uint64_t TRecordReader::U64()
{
    // Two statements, because the operands of one expression may be evaluated in either order and
    // the low half comes first.
    const std::uint64_t lo = U32();
    const std::uint64_t hi = U32();
    return lo | hi << 32;
}

std::string TRecordReader::Bytes()
{
    const std::uint32_t n = U32();
    std::string_view b;
    return take(n, b) ? std::string(b) : std::string();
}

namespace {

// Checksums of any stretch of a file in constant time, from the checksums of its beginnings
// kept every few bytes: a damaged stretch full of marks whose lengths claim much of the file
// then costs no more than the file's size.
class TPrefixChecksums {
public:
    explicit TPrefixChecksums(std::string_view data) : data_(data)
    {
        at_.reserve(data.size() / step + 2);
        std::uint32_t crc = 0;
        at_.push_back(crc);
        for (std::size_t i = step; i <= data.size(); i += step) {
            crc = Crc32c(data.substr(i - step, step), crc);
            at_.push_back(crc);
        }
    }

    // The checksum of data[0, end).
    std::uint32_t Upto(std::size_t end) const
    {
        const std::size_t base = end / step;
        return Crc32c(data_.substr(base * step, end - base * step), at_[base]);
    }

    // The checksum of data[from, from + size) continued from crc, as Crc32c(piece, crc) gives.
    std::uint32_t Of(std::size_t from, std::size_t size, std::uint32_t crc) const
    {
        // The stretch alone: the whole beginning with its first part taken out.
        const std::uint32_t before = Upto(from);
        const std::uint32_t whole = Upto(from + size);
        const std::uint32_t alone = Crc32cCombine(before, whole, size);
        return Crc32cCombine(crc, alone, size);
    }

private:
    static constexpr std::size_t step = 64;
    std::string_view data_;
    std::vector<std::uint32_t> at_;
};

} // namespace

TScan ScanRecords(std::string_view data)
{
    TScan scan;
    // Made once the first damage is met; a whole file needs none, each record's checksum
    // covering bytes that no other record's does.
    std::unique_ptr<TPrefixChecksums> prefix;
    std::size_t pos = 0;
    bool inDamage = false;
    while (pos < data.size()) {
        const std::size_t left = data.size() - pos;
        bool whole = false;
        if (left >= headerSize && std::memcmp(data.data() + pos, mark, 4) == 0) {
            const std::uint32_t length = getU32(data.data() + pos + 4);
            if (length <= maxPayload && length <= left - headerSize) {
                const std::string_view payload = data.substr(pos + headerSize, length);
                const std::uint32_t ofLength = lengthCrc(length);
                const std::uint32_t crc = prefix ? prefix->Of(pos + headerSize, length, ofLength)
                                                 : Crc32c(payload, ofLength);
                if (getU32(data.data() + pos + 8) == crc) {
                    scan.Records.push_back({pos, payload});
                    pos += headerSize + length;
                    inDamage = false;
                    whole = true;
                } else if (!prefix) {
                    prefix = std::make_unique<TPrefixChecksums>(data);
                }
            }
        }
        if (whole)
            continue;
        if (!inDamage)
            scan.DamagedAt.push_back(pos);
        inDamage = true;
        // On to the next mark after this byte.
        const std::size_t next = data.find(std::string_view(mark, 4), pos + 1);
        pos = next == std::string_view::npos ? data.size() : next;
    }
    return scan;
}
