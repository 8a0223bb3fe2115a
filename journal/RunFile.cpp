/*
 * Turns the bytes of a rename run's journal into a TRunFile, and builds the records that such a
 * journal holds. Reading goes through ParseRun, which lets ScanRecords find the whole records and
 * hands each to a reader for its type; the readers share the one TRunFile and fill it step by
 * step. Writing goes through the Append and Put functions, which frame records in memory, while
 * AppendAll brings bytes to a descriptor. Both sides must agree on the order and width of the
 * fields, since nothing in a record names them.
 */
#include "journal/RunFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "journal/Record.h"
#include "platform/ShortCopy.h"
#include "platform/Translate.h"

namespace {

// A name a record may hold: an entry of the run's folder itself, as a rename gives one.
bool bareName(std::string_view name)
{
    // The set is given its size, 2, because a plain literal would end at the NUL and let names
    // holding one through.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// A folder as the runs record it: absolute, every link resolved, no "." or ".." step.
bool recordedFolder(std::string_view folder)
{
    if (folder.empty() || folder[0] != '/' || folder.find('\0') != std::string_view::npos)
        return false;
    if (folder == "/")
        return true;
    // Running up to at == size catches a trailing slash: "/a/" gives the step "a", then at is 3,
    // the size, and the empty step there is refused. For "/a", at becomes 3 with size 2 and the
    // loop ends.
    for (std::size_t at = 1; at <= folder.size();) {
        // With no further slash, find gives npos, which min turns into the end of the folder.
        const std::size_t end = std::min(folder.find('/', at), folder.size());
        const std::string_view step = folder.substr(at, end - at);
        if (step.empty() || step == "." || step == "..")
            return false;
        at = end + 1;
    }
    return true;
}

// Takes a begin or an end record, as both start with the same fields: whichever is met first makes
// the run known, so an end record can stand in for a lost begin. Fields go into locals first, and
// a payload of the wrong length leaves run untouched.
void readBegin(TRecordReader& r, TRunFile& run, bool fromEnd, std::size_t offset)
{
    const std::uint64_t time = r.U64();
    r.U32(); // the process, for a reader of the file
    // Kept 32 bits wide, as AppendBegin and AppendEnd write it.
    const std::uint32_t count = r.U32();
    std::string folder = r.Bytes();
    std::uint32_t moved = 0;
    if (fromEnd) {
        moved = r.U32();
        // Read though unused: Ok() also demands that no byte is left over.
        r.U32(); // failed
    }
    if (!r.Ok())
        return;
    if (!recordedFolder(folder)) {
        run.DamagedAt.push_back(offset);
        return;
    }
    if (fromEnd) {
        run.Finished = true;
        run.EndMoved = moved;
    }
    if (run.Known) {
        // The begin and the end records repeat each other: where two whole ones differ, the
        // file was not written by a run, and none of it is trusted.
        if (time != run.TimeNs || folder != run.Folder || count != run.Planned) {
            run.Conflicting = true;
            run.DamagedAt.push_back(offset);
        }
        return;
    }
    run.Known = true;
    run.TimeNs = time;
    run.Folder = std::move(folder);
    run.Planned = count;
}

// A planned move as read, unless its place in the plan is taken already.
void planMove(TRunFile& run, std::uint32_t index, std::string oldName, std::string newName,
              const TFileIdentity& identity, std::size_t offset)
{
    // A record that names anything but an entry of the run's folder is never acted on.
    if (!bareName(oldName) || !bareName(newName)) {
        run.DamagedAt.push_back(offset);
        return;
    }
    // This makes the entry if there is none, so Present tells a planned move from a fresh entry.
    // When two records claim one index, the first in the file wins.
    TRunMove& m = run.Moves[index];
    if (m.Present)
        return;
    m.Present = true;
    m.Identity = identity;
    m.OldName = std::move(oldName);
    m.NewName = std::move(newName);
}

void readMove(TRecordReader& r, TRunFile& run, std::size_t offset)
{
    // Each field is read in a statement of its own, because the reads must happen in the record's
    // order.
    const std::uint32_t index = r.U32();
    TFileIdentity id;
    id.Device = r.U64();
    id.Inode = r.U64();
    id.BirthNs = r.U64();
    std::string oldName = r.Bytes();
    std::string newName = r.Bytes();
    if (r.Ok())
        planMove(run, index, std::move(oldName), std::move(newName), id, offset);
}

// A planned move whose file an identities record names.
void readPlanned(TRecordReader& r, TRunFile& run, std::size_t offset)
{
    const std::uint32_t index = r.U32();
    std::string oldName = r.Bytes();
    std::string newName = r.Bytes();
    // The empty identity is what lets readIdentities fill in the file on ParseRun's second pass.
    if (r.Ok())
        planMove(run, index, std::move(oldName), std::move(newName), TFileIdentity{}, offset);
}

// Names the files of planned moves; a move whose file is known already keeps it.
void readIdentities(TRecordReader& r, TRunFile& run)
{
    const std::uint32_t first = r.U32();
    const std::uint32_t count = r.U32();
    const std::uint64_t device = r.U64();
    // Good() and not Ok(), since the inode numbers are still unread here.
    if (!r.Good())
        return;
    std::vector<std::uint64_t> inodes;
    // The count is only a claim, so no room is reserved for it and the loop stops at the first
    // number that is not there; a huge count in a short payload costs little.
    for (std::uint32_t i = 0; i < count && r.Good(); ++i)
        inodes.push_back(r.U64());
    // All or nothing: too few or too many numbers for the count, and no move gets an identity from
    // this record.
    if (!r.Ok())
        return;
    // With first 100 and inodes 7, 0, 9, move 100 gets inode 7, move 102 gets inode 9, and move
    // 101 stays as it was.
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto m = run.Moves.find(first + i);
        if (m == run.Moves.end() || !m->second.Present || m->second.Identity.Known() ||
            inodes[i] == 0)
            continue;
        // The record carries no birth time, so that field is 0.
        m->second.Identity = TFileIdentity{device, inodes[i], 0};
    }
}

// Reads both forms of an outcome: index and error alone, or the same followed by the three numbers
// of an identity. What is left after the error tells them apart. A later outcome for the same move
// replaces an earlier one.
void readOutcome(TRecordReader& r, TRunFile& run)
{
    const std::uint32_t index = r.U32();
    const std::uint32_t error = r.U32();
    // A move whose file another move of the run put in place says which file it moved.
    std::optional<TFileIdentity> moved;
    if (!r.Good())
        return;
    if (!r.AtEnd()) {
        moved = TFileIdentity{};
        moved->Device = r.U64();
        moved->Inode = r.U64();
        moved->BirthNs = r.U64();
        if (!r.Ok())
            return;
    }
    // Looked up with find, so that an outcome without a planned move does not create one.
    const auto m = run.Moves.find(index);
    if (m == run.Moves.end())
        return;
    m->second.Outcome = error == 0 ? TRunMove::TOutcome::Moved : TRunMove::TOutcome::Failed;
    if (moved)
        m->second.Identity = *moved;
}

} // namespace

// Counts distinct files by device and inode. A move without an outcome counts as well; only failed
// ones, and those without a plan or a known file, are left out.
std::size_t TRunFile::FilesMoved() const
{
    // A file that went by way of a temporary name has two moves, and counts once.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> files;
    for (const auto& [index, m] : Moves)
        if (m.Present && m.Identity.Known() && m.Outcome != TRunMove::TOutcome::Failed)
            files.emplace_back(m.Identity.Device, m.Identity.Inode);
    // unique drops only neighbours that are equal, hence the sort. Inodes 7, 9, 7 on one device
    // become 7, 7, 9 and count as two files.
    std::sort(files.begin(), files.end());
    return std::size_t(std::unique(files.begin(), files.end()) - files.begin());
}

// Goes over the records twice: the first pass builds the plan, the second adds identities,
// outcomes and the undoing. Records of other types are ignored, including type 0, which an empty
// payload gives.
TRunFile ParseRun(std::string_view data)
{
    TRunFile run;
    TScan scan = ScanRecords(data);
    // Offsets of records that the readers refuse are added to these later.
    run.DamagedAt = std::move(scan.DamagedAt);
    // Outcomes name moves by index: read the plan before the outcomes.
    for (int pass = 0; pass < 2; ++pass)
        for (const TFramedRecord& rec : scan.Records) {
            // A reader uses up its payload, so each pass starts a new one; Type() must come first,
            // as the type byte precedes the fields.
            TRecordReader r(rec.Payload);
            const TRecordType type = r.Type();
            if (pass == 0) {
                if (type == TRecordType::Begin || type == TRecordType::End)
                    readBegin(r, run, type == TRecordType::End, rec.Offset);
                else if (type == TRecordType::Move)
                    readMove(r, run, rec.Offset);
                else if (type == TRecordType::Planned)
                    readPlanned(r, run, rec.Offset);
                continue;
            }
            // A run's identities come before its outcomes, which say which file an unsure
            // move moved.
            if (type == TRecordType::Identities) {
                readIdentities(r, run);
            } else if (type == TRecordType::Outcome) {
                readOutcome(r, run);
            } else if (type == TRecordType::Undone) {
                // The time and the two counts are read only so that Ok() can tell whether the
                // payload has the right length.
                r.U64();
                r.U32();
                r.U32();
                if (r.Ok())
                    run.Undone = true;
            }
        }
    // Cleared here and not in readBegin, where an unset Known would make the next begin or end
    // record pass for the first one.
    if (run.Conflicting)
        run.Known = false;
    // The scan's offsets and the refused records' were gathered one group after the other; sorting
    // puts them in file order.
    std::sort(run.DamagedAt.begin(), run.DamagedAt.end());
    return run;
}

// Tells of each damaged place once per process, however often the run is parsed. The set of what
// was told is shared by all callers, so the lock is held throughout.
void WarnOfDamage(const std::string& runId, const TRunFile& run)
{
    static std::mutex lock;
    static std::set<std::pair<std::string, std::size_t>> told;
    std::lock_guard<std::mutex> guard(lock);
    for (std::size_t at : run.DamagedAt)
        if (told.insert({runId, at}).second)
            std::fprintf(
                stderr, "quorvix: %s\n",
                l10n::arg(l10n::translate("journal", "the rename journal's run %1 has a damaged "
                                                     "record at byte %2; it was skipped"),
                          {runId, std::to_string(at)})
                    .c_str());
    // The largest offset stands for the missing folder, as no record can start there, so this
    // warning too is given once per run.
    if (!run.Known && told.insert({runId, std::size_t(-1)}).second)
        std::fprintf(
            stderr, "quorvix: %s\n",
            l10n::arg(l10n::translate("journal", "the rename journal's run %1 does not say which "
                                                 "folder it renamed in; it was skipped"),
                      {runId})
                .c_str());
}

// Reads from byte 0 wherever the descriptor stands, and leaves its position alone, as pread does.
// Reaching the limit also returns true. On an error, out keeps what was read before it.
bool ReadWholeFile(int fd, std::string& out, std::size_t limit)
{
    out.clear();
    char buf[65536];
    off_t at = 0;
    // The limit is tested before each read, so out can pass it: with a limit of 100000, two full
    // reads give 131072 bytes.
    while (out.size() < limit) {
        const ssize_t n = pread(fd, buf, sizeof buf, at);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            break;
        out.append(buf, std::size_t(n));
        at += n;
    }
    return true;
}

// One write may take only part of the data, so the rest is offered again until none is left. After
// a failure, some of the data may already be written.
bool AppendAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

// The fields must stand in the order readBegin takes them. Finish comes last, because it works out
// the length from where out ends.
void AppendBegin(std::string& out, std::uint64_t timeNs, std::uint32_t pid, std::size_t moves,
                 const std::string& folder)
{
    TRecordWriter(out, TRecordType::Begin)
        .U64(timeNs)
        .U32(pid)
        .U32(std::uint32_t(moves))
        .Bytes(folder)
        .Finish();
}

namespace {

// Where a move record's identity stands: after the header, the type and the index.
constexpr std::size_t identityAt = RecordHeaderSize + 1 + 4;

// A move record whose identity is left zero, appended with its checksum open; the record
// starts at the place returned.
std::size_t appendUnsealedMove(std::string& out, std::size_t index, std::string_view oldName,
                               std::string_view newName)
{
    // Type, index, three identity numbers, then each name behind its length. For "a.txt" to
    // "b.txt" that is 1 + 4 + 24 + 4 + 5 + 4 + 5 = 47 bytes.
    const std::size_t size = 1 + 4 + 3 * 8 + 4 + oldName.size() + 4 + newName.size();
    const std::size_t start = AppendOpenRecord(out, size);
    const std::size_t payloadAt = out.size();
    // Built in place: the identity stays zero until the record is sealed.
    out.resize(payloadAt + size);
    // Taken after the resize, which may move the string's bytes; for the same reason the record's
    // start is returned as an offset.
    char* p = out.data() + payloadAt;
    *p++ = char(TRecordType::Move);
    // Steps over the 24 identity bytes, which resize has set to zero.
    p = PutLittleEndian(p, std::uint32_t(index)) + 3 * 8;
    p = PutLittleEndian(p, std::uint32_t(oldName.size()));
    p = CopyShort(p, oldName.data(), oldName.size());
    p = PutLittleEndian(p, std::uint32_t(newName.size()));
    std::copy(newName.begin(), newName.end(), p);
    return start;
}

// Fills in the identity at byte 17 of the record (12 + 1 + 4) and only then seals it, since the
// checksum covers those bytes.
void sealMove(std::string& out, std::size_t start, const TFileIdentity& identity)
{
    char* p = out.data() + start + identityAt;
    p = PutLittleEndian<std::uint64_t>(p, identity.Device);
    p = PutLittleEndian<std::uint64_t>(p, identity.Inode);
    PutLittleEndian<std::uint64_t>(p, identity.BirthNs);
    SealRecordAt(out, start);
}

} // namespace

void AppendMove(std::string& out, std::size_t index, const TFileIdentity& identity,
                std::string_view oldName, std::string_view newName)
{
    sealMove(out, appendUnsealedMove(out, index, oldName, newName), identity);
}

// Must match what PutPlanned writes to the byte, as it gives both the room to make and the length
// in the header. "a" to "bc" takes 12 + 1 + 4 + 4 + 1 + 4 + 2 = 28 bytes.
std::size_t PlannedRecordSize(std::string_view oldName, std::string_view newName)
{
    return RecordHeaderSize + 1 + 4 + 4 + oldName.size() + 4 + newName.size();
}

// The caller provides PlannedRecordSize bytes at p; the place after the record is returned, so
// records can be put one after another.
char* PutPlanned(char* p, std::size_t index, std::string_view oldName, std::string_view newName)
{
    char* const start = p;
    p = PutOpenRecord(p, PlannedRecordSize(oldName, newName) - RecordHeaderSize);
    *p++ = char(TRecordType::Planned);
    p = PutLittleEndian(p, std::uint32_t(index));
    p = PutLittleEndian(p, std::uint32_t(oldName.size()));
    p = CopyShort(p, oldName.data(), oldName.size());
    p = PutLittleEndian(p, std::uint32_t(newName.size()));
    p = CopyShort(p, newName.data(), newName.size());
    // Sealing reads the length back from the header and sums the payload, so every field must be
    // in place by now.
    SealRecord(start);
    return p;
}

// 29 bytes before the numbers and 8 for each, so three moves take 53.
std::size_t IdentitiesRecordSize(std::size_t count)
{
    return RecordHeaderSize + 1 + 4 + 4 + 8 + 8 * count;
}

// The number at inodes[i] belongs to move first + i, so a move without a file needs a 0 in its
// place to keep the later ones aligned. The caller provides IdentitiesRecordSize(count) bytes at
// p.
char* PutIdentities(char* p, std::size_t first, std::uint64_t device, const std::uint64_t* inodes,
                    std::size_t count)
{
    char* const start = p;
    p = PutOpenRecord(p, IdentitiesRecordSize(count) - RecordHeaderSize);
    *p++ = char(TRecordType::Identities);
    p = PutLittleEndian(p, std::uint32_t(first));
    p = PutLittleEndian(p, std::uint32_t(count));
    p = PutLittleEndian<std::uint64_t>(p, device);
    for (std::size_t i = 0; i < count; ++i)
        p = PutLittleEndian<std::uint64_t>(p, inodes[i]);
    SealRecord(start);
    return p;
}

void AppendIdentities(std::string& out, std::size_t first, std::uint64_t device,
                      const std::uint64_t* inodes, std::size_t count)
{
    const std::size_t start = out.size();
    out.resize(start + IdentitiesRecordSize(count));
    PutIdentities(out.data() + start, first, device, inodes, count);
}

// No flag says whether an identity follows; readOutcome tells by the payload's length, 9 bytes
// without one and 33 with.
void AppendOutcome(std::string& out, std::size_t index, std::uint32_t error,
                   const std::optional<TFileIdentity>& moved)
{
    TRecordWriter record(out, TRecordType::Outcome);
    record.U32(std::uint32_t(index)).U32(error);
    if (moved)
        record.U64(moved->Device).U64(moved->Inode).U64(moved->BirthNs);
    record.Finish();
}

// Time, moves and folder must be those given to AppendBegin, the time included: readBegin takes
// any difference for a conflict, and ParseRun then leaves the run not Known.
void AppendEnd(std::string& out, std::uint64_t timeNs, std::uint32_t pid, std::size_t moves,
               const std::string& folder, std::size_t moved, std::size_t failed)
{
    TRecordWriter(out, TRecordType::End)
        .U64(timeNs)
        .U32(pid)
        .U32(std::uint32_t(moves))
        .Bytes(folder)
        .U32(std::uint32_t(moved))
        .U32(std::uint32_t(failed))
        .Finish();
}

// ParseRun keeps only the fact of the undoing, not the time or the counts.
void AppendUndone(std::string& out, std::uint64_t timeNs, std::size_t movedBack,
                  std::size_t refused)
{
    TRecordWriter(out, TRecordType::Undone)
        .U64(timeNs)
        .U32(std::uint32_t(movedBack))
        .U32(std::uint32_t(refused))
        .Finish();
}
