#pragma once
// The journal's records on disk. Each record stands on its own: a mark, its length and a
// checksum over both, so a reader that meets damage skips to the next mark and goes on.
//
//   mark "QvJr" | length (u32) | CRC-32C of length and payload (u32) | payload
//
// All numbers are little-endian; a name is its length (u32) and its bytes, exactly as the
// folder holds them.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Writes v at p lowest byte first, as every number stands in a run file; returns the place
// after it. One store where the processor keeps numbers that way: a large run writes a few
// numbers per file.
template <class T> char* PutLittleEndian(char* p, T v)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof v);
    } else {
        for (std::size_t i = 0; i < sizeof v; ++i)
            p[i] = char((v >> (8 * i)) & 0xFF);
    }
    return p + sizeof v;
}

enum class TRecordType : std::uint8_t {
    Begin = 1,   // the run: time, process, number of moves, folder
    Move = 2,    // one planned move: index, identity, old name, new name
    Outcome = 3, // what became of a move: index, error code (0: moved)
    End = 4,     // the run ended; repeats the begin record's fields, then the counts
    Undone = 5,  // the run was undone: time, moves back, moves refused
    // A large run's plan: its moves' names go down while the folder's listing, which tells
    // their files, is still being read; the identities follow in records of their own.
    Planned = 6,    // one planned move whose file an identities record names: index, old, new
    Identities = 7, // first index, count, device, then each move's inode number (0: no file)
};

// Appends one record to out field by field; Finish frames it.
class TRecordWriter {
public:
    TRecordWriter(std::string& out, TRecordType type);
    TRecordWriter& U32(std::uint32_t v);
    TRecordWriter& U64(std::uint64_t v);
    TRecordWriter& Bytes(std::string_view s);
    // Writes the record's length and checksum in front of it.
    void Finish();

private:
    std::string& out_;
    std::size_t start_;
};

// The mark, the length and the checksum in front of every payload.
constexpr std::size_t RecordHeaderSize = 12;

// For a record whose payload is finished later (a run's plan is written while the folder that
// tells its files' identities is still being read): appends the header of a record of
// payloadSize bytes, its checksum left open, and returns where the record starts. The caller
// appends the payload; SealRecordAt then computes the checksum.
std::size_t AppendOpenRecord(std::string& out, std::size_t payloadSize);
void SealRecordAt(std::string& out, std::size_t start);
// The same for a record written in place, into room the caller has made: the header goes to
// p, the payload follows at the place returned; SealRecord computes the checksum.
char* PutOpenRecord(char* p, std::size_t payloadSize);
void SealRecord(char* start);

// Reads one record's payload field by field; any read past the end makes it !Ok().
class TRecordReader {
public:
    explicit TRecordReader(std::string_view payload) : rest_(payload) {}
    TRecordType Type();
    std::uint32_t U32();
    std::uint64_t U64();
    std::string Bytes();
    // Every field read was there, and nothing is left over.
    bool Ok() const { return ok_ && rest_.empty(); }
    // Every field read so far was there; more may follow.
    bool Good() const { return ok_; }
    bool AtEnd() const { return rest_.empty(); }

private:
    bool take(std::size_t n, std::string_view& out);
    std::string_view rest_;
    bool ok_ = true;
};

struct TFramedRecord {
    std::size_t Offset;
    std::string_view Payload;
};

struct TScan {
    std::vector<TFramedRecord> Records;
    // Where damage began, for each stretch of bytes that held no whole record.
    std::vector<std::size_t> DamagedAt;
};

// Every whole record in data, in order. Bytes that do not frame a record with a matching
// checksum are passed over up to the next mark that does, in time in proportion to data's
// size however the damage looks.
TScan ScanRecords(std::string_view data);

std::uint32_t Crc32c(std::string_view data, std::uint32_t crc = 0);
// The checksum of two pieces one after the other, from the checksum of each and the second
// one's size.
std::uint32_t Crc32cCombine(std::uint32_t first, std::uint32_t second, std::size_t secondSize);
// Reckons every checksum by the table, as a processor without a CRC-32C instruction does.
void UseCrcTableOnly(bool only);
