// Recording a run: the plan goes to disk, flushed once, before the first move; the failures
// follow without a flush of their own. A run cut off before telling them loses nothing the
// undo needs, since it checks on disk which moves took place.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "journal/Journal.h"
#include "journal/Record.h"
#include "journal/RunFile.h"
#include "journal/Store.h"
#include "platform/Folder.h"
#include "platform/LastError.h"
#include "platform/NameHash.h"

namespace {

// Outcomes are written in batches of about this size, so a long run that is cut off late
// leaves most of them behind while a short one costs one write at its end.
constexpr std::size_t outcomeBatch = 64 * 1024;

// Folders whose content does not outlive the machine: after a power loss there is nothing
// left to undo, so their runs need no flush to disk (what is written survives the program
// being killed).
bool vanishesWithPower(long fsType)
{
    return fsType == 0x01021994 /* tmpfs */ || fsType == 0x858458f6 /* ramfs */;
}

// File systems whose folder listing gives the inode numbers that stat gives.
bool listsTrueInodes(long fsType)
{
    switch (fsType) {
    case 0xEF53:     // ext2, ext3, ext4
    case 0x01021994: // tmpfs
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case 0xF2F52010: // f2fs
        return true;
    default:
        return false;
    }
}

// Read a piece at a time into one buffer, which stays in the processor's cache.
constexpr std::size_t listingChunk = 64 * 1024;
// Pieces read ahead while the index is not there yet: a megabyte, the listing of some 30,000
// files.
constexpr std::size_t maxEarlyPieces = 16;

// The inode number of each name the run moves from, read in one pass over the folder: for a
// run that moves much of a folder, far cheaper than asking for each file on its own. The
// table holds the plan's names, not the folder's: eight bytes a name (a hash tag and the
// first move from it), so the listing needs no copy of its names and no zero-filled table
// of their size.
class TFolderIndex final : public TJournalRun::TNamesAhead {
public:
    // The old names of the plan's moves, in order; they stay where they are while the index
    // lives. Fewer than minimum make an index that holds nothing and finds nothing.
    explicit TFolderIndex(TLentNames names) : names_(std::move(names))
    {
        if (names_.size() < minimum)
            return;
        // At most two thirds full, as the plan's own tables: the probes stay short, and the
        // slots of a large run stay few.
        size_ = 16;
        while (2 * size_ < 3 * names_.size())
            size_ *= 2;
        slots_.reset(new std::uint64_t[size_]());
        inodes_.reset(new std::uint64_t[names_.size()]);
        listed_.reset(new bool[names_.size()]());
        types_.reset(new unsigned char[names_.size()]());
        firstMove_.reset(new std::uint32_t[names_.size()]);
        for (std::size_t i = 0; i < names_.size(); ++i) {
            const std::string_view name = names_[i];
            const std::uint64_t h = NameHash(name);
            const auto tag = std::uint32_t(h >> 32);
            for (std::size_t at = h & (size_ - 1);; at = (at + 1) & (size_ - 1)) {
                const std::uint64_t slot = slots_[at];
                if (slot == 0) {
                    slots_[at] = std::uint64_t(tag) << 32 | std::uint32_t(i + 1);
                    firstMove_[i] = std::uint32_t(i);
                    break;
                }
                if (std::uint32_t(slot >> 32) == tag && nameOf(slot) == name) {
                    // A name moved from twice: the first move stands for both.
                    firstMove_[i] = std::uint32_t(slot) - 1;
                    break;
                }
            }
        }
    }

    std::size_t size() const override { return size_ == 0 ? 0 : names_.size(); }
    int Find(std::string_view name, std::uint64_t hash) const override
    {
        return int(find(name, hash)) - 1;
    }
    int FirstOf(std::size_t place) const override { return int(firstMove_[place]); }

    // Whether the index was made for exactly these moves' old names.
    bool IsOf(const std::vector<TPlannedMoveView>& moves) const
    {
        if (moves.size() != names_.size())
            return false;
        for (std::size_t i = 0; i < moves.size(); ++i)
            if (moves[i].OldName != names_[i])
                return false;
        return true;
    }

    // Whether the index holds these moves' old names, in any order: a plan that orders its
    // moves only once the listing is under way (chains from their free end) still uses it.
    // Each move then finds its name's entry once, here, and by it from then on.
    bool Map(const std::vector<TPlannedMoveView>& moves)
    {
        if (moves.size() != names_.size() || size_ == 0)
            return false;
        std::unique_ptr<std::uint32_t[]> entries(new std::uint32_t[moves.size()]);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const std::uint32_t ref = find(moves[i].OldName);
            if (ref == 0)
                return false;
            entries[i] = firstMove_[ref - 1];
        }
        entryOfMove_ = std::move(entries);
        return true;
    }

    // Map by the index among the names of each move's old name, as the caller knows it: each
    // is only checked, not looked up. False, and nothing mapped, where one does not fit.
    bool MapBy(const std::vector<TPlannedMoveView>& moves, const std::vector<std::size_t>& names)
    {
        if (moves.size() != names_.size() || size_ == 0 || names.size() != moves.size())
            return false;
        std::unique_ptr<std::uint32_t[]> entries(new std::uint32_t[moves.size()]);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const std::size_t at = names[i];
            if (at >= names_.size() || names_[at] != moves[i].OldName)
                return false;
            entries[i] = firstMove_[at];
        }
        entryOfMove_ = std::move(entries);
        return true;
    }

    // Runs this small ask for each file instead.
    static constexpr std::size_t minimum = 128;

    // movesChain for the moves the index holds, by their old names: a move chains when it
    // starts from a name an earlier move starts from, or one an earlier move gives.
    // givenAt: where the caller knows it, the place among the names of the name each move
    // gives (by the move's old name's place), or -1; each is checked, an unknown one looked up.
    bool Chains(const std::vector<TPlannedMoveView>& moves,
                const std::vector<std::size_t>* places = nullptr,
                const std::vector<int>* givenAt = nullptr) const
    {
        // Most runs give names of another length or first byte than any old name has: only a
        // new name that shares both with some old name is looked up.
        std::vector<bool> shapes(256 * 256, false);
        const auto shape = [](std::string_view name) {
            return std::min<std::size_t>(name.size(), 255) * 256 +
                   (name.empty() ? 0 : static_cast<unsigned char>(name[0]));
        };
        for (std::size_t i = 0; i < names_.size(); ++i)
            shapes[shape(names_[i])] = true;
        // The first move from each name's entry, for moves mapped to the entries by name.
        std::unique_ptr<std::uint32_t[]> firstFrom;
        if (entryOfMove_) {
            firstFrom.reset(new std::uint32_t[moves.size()]);
            std::fill_n(firstFrom.get(), moves.size(), std::uint32_t(-1));
            for (std::size_t i = 0; i < moves.size(); ++i) {
                std::uint32_t& first = firstFrom[entryOfMove_[i]];
                if (first != std::uint32_t(-1))
                    return true; // a name moved from twice
                first = std::uint32_t(i);
            }
        }
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (!firstFrom && firstMove_[i] != i)
                return true;
            if (!shapes[shape(moves[i].NewName)])
                continue;
            std::uint32_t ref = 0;
            if (const int at = knownPlace(i, places, givenAt);
                at >= 0 && names_[std::size_t(at)] == moves[i].NewName)
                ref = firstMove_[std::size_t(at)] + 1;
            else
                ref = find(moves[i].NewName);
            if (ref == 0)
                continue;
            const std::size_t later = firstFrom ? firstFrom[firstMove_[ref - 1]] : ref - 1;
            if (later > i)
                return true;
        }
        return false;
    }

    // Reads the whole folder of fd from its start; false when it could not be read to its end.
    bool Read(int fd)
    {
        const std::unique_ptr<char[]> buffer(new char[listingChunk]);
        for (;;) {
            const ssize_t n = getdents64(fd, buffer.get(), listingChunk);
            if (n <= 0)
                return n == 0;
            Take(buffer.get(), std::size_t(n));
        }
    }

    // Entries as getdents64 gives them.
    void Take(const char* entries, std::size_t size)
    {
        if (size_ == 0)
            return;
        for (std::size_t at = 0; at < size;) {
            const auto* e = reinterpret_cast<const dirent64*>(entries + at);
            const std::string_view name(e->d_name);
            // Many folders list their files in the order they were made, or in its reverse,
            // which is often the order of their names and so of the plan: the moves next to
            // the last one found are tried before the name is looked up.
            std::size_t move = npos;
            if (last_ + 1 < names_.size() && names_[last_ + 1] == name)
                move = last_ + 1;
            else if (last_ != npos && last_ > 0 && names_[last_ - 1] == name)
                move = last_ - 1;
            else if (const std::uint32_t found = find(name); found != 0)
                move = found - 1;
            std::uint32_t ref = 0;
            if (move != npos) {
                last_ = move;
                ref = firstMove_[move] + 1;
            }
            if (ref != 0) {
                inodes_[ref - 1] = e->d_ino;
                listed_[ref - 1] = true;
                types_[ref - 1] = e->d_type;
            }
            at += e->d_reclen;
        }
    }

    // The inode number the folder lists for name, one of the plan's old names; null when the
    // folder does not list it.
    const std::uint64_t* Find(std::string_view name) const
    {
        const std::uint32_t ref = find(name);
        return ref != 0 && listed_[ref - 1] ? &inodes_[ref - 1] : nullptr;
    }

    // Find for the old name of the plan's move i, without looking the name up again.
    const std::uint64_t* FindOfMove(std::size_t i) const
    {
        if (size_ == 0)
            return nullptr;
        const std::uint32_t first = entryOf(i);
        return listed_[first] ? &inodes_[first] : nullptr;
    }

    // The type the folder lists for the old name of move i, or for name; DT_UNKNOWN when it
    // does not list it.
    unsigned char TypeOfMove(std::size_t i) const
    {
        return size_ != 0 && listed_[entryOf(i)] ? types_[entryOf(i)] : (unsigned char)DT_UNKNOWN;
    }
    unsigned char TypeOf(std::string_view name) const
    {
        const std::uint32_t ref = find(name);
        return ref != 0 && listed_[ref - 1] ? types_[ref - 1] : (unsigned char)DT_UNKNOWN;
    }

private:
    std::string_view nameOf(std::uint64_t slot) const { return names_[std::uint32_t(slot) - 1]; }
    // The place among the names of the name move i gives, as the caller told it, or -1.
    int knownPlace(std::size_t i, const std::vector<std::size_t>* places,
                   const std::vector<int>* givenAt) const
    {
        if (!entryOfMove_ || !places || !givenAt || i >= places->size())
            return -1;
        const std::size_t place = (*places)[i];
        const int at = place < givenAt->size() ? (*givenAt)[place] : -1;
        return at < int(names_.size()) ? at : -1;
    }
    // The entry that stands for the old name of move i.
    std::uint32_t entryOf(std::size_t i) const
    {
        return entryOfMove_ ? entryOfMove_[i] : firstMove_[i];
    }

    std::uint32_t find(std::string_view name) const
    {
        return size_ == 0 ? 0 : find(name, NameHash(name)); // 0: a run too small to be indexed
    }
    std::uint32_t find(std::string_view name, std::uint64_t h) const
    {
        if (size_ == 0)
            return 0;
        const auto tag = std::uint32_t(h >> 32);
        for (std::size_t at = h & (size_ - 1);; at = (at + 1) & (size_ - 1)) {
            const std::uint64_t slot = slots_[at];
            if (slot == 0)
                return 0;
            if (std::uint32_t(slot >> 32) == tag && nameOf(slot) == name)
                return std::uint32_t(slot);
        }
    }

    TLentNames names_;
    std::size_t size_ = 0;
    std::unique_ptr<std::uint64_t[]> slots_;
    std::unique_ptr<std::uint64_t[]> inodes_;
    std::unique_ptr<bool[]> listed_;
    std::unique_ptr<unsigned char[]> types_;
    std::unique_ptr<std::uint32_t[]> firstMove_; // the first move from the same name
    // Moves given in another order than the names: the entry of each move's old name.
    std::unique_ptr<std::uint32_t[]> entryOfMove_;
    // The move of the entry listed last: its neighbours are tried first for the next one.
    static constexpr std::size_t npos = std::size_t(-1);
    std::size_t last_ = npos;
};

// Whether a move starts from a name that an earlier move of the run gives or takes. In a
// group run no move does: each starts from a listed entry, and a move onto a name not yet
// moved away is refused.
bool movesChain(const std::vector<TPlannedMoveView>& moves)
{
    // Each slot holds a name's hash (high half) and where the name stands (low half: the move
    // times two, plus one for its new name, plus one), eight bytes a name, so ten thousand
    // moves stay within the processor's cache; at most two thirds of the slots are taken.
    std::size_t size = 16;
    while (size < 3 * moves.size())
        size *= 2;
    std::vector<std::uint64_t> slots(size, 0);
    auto nameAt = [&](std::uint32_t ref) -> std::string_view {
        const TPlannedMoveView& m = moves[(ref - 1) / 2];
        return ((ref - 1) & 1) ? m.NewName : m.OldName;
    };
    // Whether the name is there already; if not, it is kept under ref.
    auto seenOrKeep = [&](std::string_view name, std::uint32_t ref) {
        const std::uint64_t h = std::hash<std::string_view>{}(name);
        const auto tag = std::uint32_t(h >> 32);
        for (std::size_t i = h & (size - 1);; i = (i + 1) & (size - 1)) {
            const std::uint64_t slot = slots[i];
            if (slot == 0) {
                slots[i] = std::uint64_t(tag) << 32 | ref;
                return false;
            }
            if (std::uint32_t(slot >> 32) == tag && nameAt(std::uint32_t(slot)) == name)
                return true;
        }
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (seenOrKeep(moves[i].OldName, std::uint32_t(2 * i + 1)))
            return true;
        seenOrKeep(moves[i].NewName, std::uint32_t(2 * i + 2));
    }
    return false;
}

// Which file each planned move of a chaining run will move. A move from a name that an earlier
// move gives or takes moves what that move left there, so the plan follows the run's own
// moves as if each took place. Where a move of the run fails, that guess may be wrong for the
// moves after it: those are the unsure ones, whose outcome says which file they moved.
class TPlanModel {
public:
    explicit TPlanModel(std::function<std::optional<TFileIdentity>(std::string_view)> onDisk)
        : onDisk_(std::move(onDisk))
    {
    }

    // The file the move will move, and whether an earlier move put it there.
    std::pair<std::optional<TFileIdentity>, bool> Move(const TPlannedMoveView& move)
    {
        const auto known = names_.find(move.OldName);
        const bool made = known != names_.end();
        const std::optional<TFileIdentity> file = made ? known->second : onDisk_(move.OldName);
        const auto target = names_.find(move.NewName);
        const bool targetFree = target == names_.end() || !target->second;
        if (file && targetFree && move.NewName != move.OldName) {
            names_[move.NewName] = file;
            names_[move.OldName] = std::nullopt;
        }
        return {file, made};
    }

private:
    std::function<std::optional<TFileIdentity>(std::string_view)> onDisk_;
    std::unordered_map<std::string_view, std::optional<TFileIdentity>> names_;
};

} // namespace

std::function<void(std::size_t)> TJournalRun::AfterMove;

// A folder's listing read on a thread of its own into the index of the plan's old names,
// which is made meanwhile.
struct TJournalRun::TListing {
    std::thread reader;
    std::unique_ptr<TFolderIndex> index;
    // Given to the thread, which thus needs no memory of its own.
    std::unique_ptr<char[]> buffer{new char[listingChunk]};
    struct stat folder {};
    bool complete = false;

    ~TListing() { Wait(); }

    void Wait()
    {
        if (reader.joinable())
            reader.join();
    }

    void Read(const std::string& path, std::future<void> indexed)
    {
        const int fd = OpenFolder(path);
        if (fd < 0)
            return;
        if (fstat(fd, &folder) == 0) {
            // While the index is still being made, the listing goes on into pieces of its
            // own (a few at most), which the index then takes in the listing's order: the
            // reading of a large folder, not the index, is what the run waits for.
            std::vector<std::pair<std::unique_ptr<char[]>, std::size_t>> early;
            ssize_t n = getdents64(fd, buffer.get(), listingChunk);
            while (n > 0 && early.size() < maxEarlyPieces &&
                   indexed.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                early.emplace_back(std::move(buffer), std::size_t(n));
                buffer.reset(new char[listingChunk]);
                n = getdents64(fd, buffer.get(), listingChunk);
            }
            indexed.get(); // throws when no index came
            for (const auto& [piece, size] : early)
                index->Take(piece.get(), size);
            for (; n > 0; n = getdents64(fd, buffer.get(), listingChunk))
                index->Take(buffer.get(), std::size_t(n));
            complete = n == 0;
        }
        close(fd);
    }
};

void TJournalRun::ListFolderAhead(const std::string& folder, std::size_t moves,
                                  const std::function<TLentNames()>& names)
{
    ahead_.reset();
    if (moves < TFolderIndex::minimum)
        return;
    auto listing = std::make_unique<TListing>();
    std::promise<void> indexed;
    try {
        // The folder as named: Open knows it by its device and inode number.
        listing->reader =
            std::thread([l = listing.get(), path = folder, ready = indexed.get_future()]() mutable {
                try {
                    l->Read(path, std::move(ready));
                } catch (const std::exception&) {
                    l->complete = false; // no memory, or no index
                }
            });
    } catch (const std::system_error&) {
        return; // Open reads the folder itself
    }
    // The thread's first piece of the listing is read while the index is made.
    listing->index = std::make_unique<TFolderIndex>(names());
    indexed.set_value();
    ahead_ = std::move(listing);
}

TJournalRun::TJournalRun() = default;

const TJournalRun::TNamesAhead* TJournalRun::NamesAhead() const
{
    return ahead_ && ahead_->index && ahead_->index->size() != 0 ? ahead_->index.get() : nullptr;
}

TJournalRun::~TJournalRun()
{
    Close();
}

bool TJournalRun::Open(const TJournal& journal, const std::string& folder,
                       const std::vector<TPlannedMove>& moves)
{
    std::vector<TPlannedMoveView> views;
    views.reserve(moves.size());
    for (const TPlannedMove& m : moves)
        views.push_back({m.OldName, m.NewName});
    return OpenHeld(journal, folder, views);
}

bool TJournalRun::OpenHeld(const TJournal& journal, const std::string& folder,
                           const std::vector<TPlannedMoveView>& moves)
{
    // Whichever way Open ends, the listing read ahead is waited for.
    const std::unique_ptr<TListing> ahead = std::move(ahead_);
    const std::vector<std::size_t>* const namesOfMoves = std::exchange(namesOfMoves_, nullptr);
    const std::vector<int>* const namesGiven = std::exchange(namesGiven_, nullptr);
    Close();
    error_ = 0;
    errorText_.clear();
    told_ = moved_ = failed_ = 0;
    listedTypes_.clear();
    {
        TJournalDir dir(journal.Folder(), true);
        if (!dir.Ok()) {
            error_ = ErrorCodeFromErrno(dir.Error());
            errorText_ = dir.Reason();
            return false;
        }
        journalFd_ = dir.Release();
    }
    folder_ = CanonicalFolder(folder);
    planned_ = moves.size();
    timeNs_ = NowNs();
    id_ = NewRunId(timeNs_);
    path_ = id_ + ".run";
    // Locked before it has its name: compaction never finds the file of a run that is just
    // starting unheld, and takes it for one left by a run cut off before its plan.
    const std::string temporary = "." + id_ + ".new";
    const int fd = openat(journalFd_, temporary.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail(errno);
    flock(fd, LOCK_EX);
    if (renameat2(journalFd_, temporary.c_str(), journalFd_, path_.c_str(), RENAME_NOREPLACE) !=
        0) {
        // A file system without the no-replace rename: a second name, then the first one goes.
        const int err = errno;
        if (linkat(journalFd_, temporary.c_str(), journalFd_, path_.c_str(), 0) != 0) {
            const int linkErr = err == EINVAL ? errno : err;
            unlinkat(journalFd_, temporary.c_str(), 0);
            close(fd);
            return fail(linkErr);
        }
        unlinkat(journalFd_, temporary.c_str(), 0);
    }
    const auto fail = [&] {
        const int err = errno;
        unlinkat(journalFd_, path_.c_str(), 0);
        close(fd);
        return this->fail(err);
    };

    // The identities tell the undo whether the file at a new name is still the one renamed.
    // Any depth: a folder deeper than the kernel takes a path at once is walked to.
    dirFd_ = OpenFolder(folder_);

    struct statfs fs {};
    struct stat dirStat {};
    const bool known = dirFd_ >= 0 && fstatfs(dirFd_, &fs) == 0 && fstat(dirFd_, &dirStat) == 0;
    const bool flush = !known || !vanishesWithPower(long(fs.f_type));
    // The listing tells no birth time: the inode numbers alone name the files.
    const bool indexable = known && moves.size() >= TFolderIndex::minimum &&
                           listsTrueInodes(long(fs.f_type)) &&
                           std::uint64_t(dirStat.st_size) <= 64 * moves.size();
    // The index made ahead serves when it is of these very moves' old names; its listing
    // serves when it is of this very folder and read to its end.
    std::unique_ptr<TFolderIndex> own;
    TFolderIndex* index = nullptr;
    if (indexable && ahead && ahead->index && ahead->index->IsOf(moves)) {
        index = ahead->index.get();
    } else if (indexable && ahead && ahead->index &&
               ((namesOfMoves && ahead->index->MapBy(moves, *namesOfMoves)) ||
                ahead->index->Map(moves))) {
        index = ahead->index.get();
    } else if (indexable) {
        own = std::make_unique<TFolderIndex>(TLentNames(moves, &TPlannedMoveView::OldName));
        index = own.get();
    }
    chains_ = index ? index->Chains(moves, namesOfMoves, namesGiven) : movesChain(moves);

    bool indexed = false;
    const auto takeListing = [&] {
        if (!index)
            return;
        if (ahead)
            ahead->Wait();
        if (index != own.get() && ahead->complete && ahead->folder.st_dev == dirStat.st_dev &&
            ahead->folder.st_ino == dirStat.st_ino) {
            indexed = true;
            return;
        }
        // Read here, into an index of its own: the one made ahead may hold another folder's.
        if (index != own.get()) {
            own = std::make_unique<TFolderIndex>(TLentNames(moves, &TPlannedMoveView::OldName));
            index = own.get();
        }
        const int listFd = openat(dirFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        indexed = listFd >= 0 && index->Read(listFd);
        if (listFd >= 0)
            close(listFd);
    };
    const auto listed = [&](const std::uint64_t* inode) -> std::optional<TFileIdentity> {
        if (!inode)
            return std::nullopt;
        return TFileIdentity{std::uint64_t(dirStat.st_dev), *inode, 0};
    };

    std::string plan;
    AppendBegin(plan, timeNs_, std::uint32_t(getpid()), moves.size(), folder_);
    // The plan ends as it began, so that one damaged record leaves the run's folder known also
    // where the run is cut off before its end record.
    const auto repeatBegin = [&] {
        AppendBegin(plan, timeNs_, std::uint32_t(getpid()), moves.size(), folder_);
    };
    if (index && !chains_) {
        // A large run: its moves' names go down while the folder is still being read ahead,
        // the identities the listing tells follow. Both pass through one buffer a piece at a
        // time, which stays in the processor's cache and costs no fresh memory per record;
        // each record is written in place there.
        constexpr std::size_t piece = 64 * 1024;
        const std::unique_ptr<char[]> buffer(new char[piece]);
        std::size_t used = 0;
        const auto written = [&] {
            const bool all = AppendAll(fd, std::string_view(buffer.get(), used));
            used = 0;
            return all;
        };
        // The begin record goes first, ahead of the buffer's records.
        if (plan.size() <= piece) {
            std::memcpy(buffer.get(), plan.data(), plan.size());
            used = plan.size();
        } else if (!AppendAll(fd, plan)) {
            return fail();
        }
        plan.clear();
        // Room for a record of size, which is never more than a piece.
        const auto room = [&](std::size_t size) { return used + size <= piece || written(); };
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const std::size_t size = PlannedRecordSize(moves[i].OldName, moves[i].NewName);
            if (!room(size))
                return fail();
            PutPlanned(buffer.get() + used, i, moves[i].OldName, moves[i].NewName);
            used += size;
        }
        if (!written())
            return fail();
        takeListing();
        if (indexed)
            listedTypes_.assign(moves.size(), (unsigned char)DT_UNKNOWN);
        std::uint64_t inodes[IdentitiesPerRecord];
        for (std::size_t first = 0; first < moves.size(); first += IdentitiesPerRecord) {
            const std::size_t count = std::min(IdentitiesPerRecord, moves.size() - first);
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t i = first + k;
                const std::string_view name = moves[i].OldName;
                const std::optional<TFileIdentity> file =
                    !indexed ? IdentityAt(dirFd_, std::string(name)) : listed(index->FindOfMove(i));
                if (indexed)
                    listedTypes_[i] = index->TypeOfMove(i);
                // A file of another device is no file of this folder's listing.
                inodes[k] = file && file->Device == std::uint64_t(dirStat.st_dev) ? file->Inode : 0;
                if (inodes[k] == 0)
                    unsure_[i] = moves[i].NewName;
            }
            const std::size_t size = IdentitiesRecordSize(count);
            if (!room(size))
                return fail();
            PutIdentities(buffer.get() + used, first, std::uint64_t(dirStat.st_dev), inodes, count);
            used += size;
        }
        if (used != 0 && !written())
            return fail();
    } else {
        takeListing();
        auto onDisk = [&](std::string_view name) -> std::optional<TFileIdentity> {
            return indexed ? listed(index->Find(name)) : IdentityAt(dirFd_, std::string(name));
        };
        TPlanModel model(onDisk);
        if (indexed)
            listedTypes_.assign(moves.size(), (unsigned char)DT_UNKNOWN);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (indexed)
                listedTypes_[i] = index->TypeOf(moves[i].OldName);
            const auto [file, made] =
                chains_ ? model.Move(moves[i]) : std::pair(onDisk(moves[i].OldName), false);
            if (made || !file)
                unsure_[i] = moves[i].NewName;
            AppendMove(plan, i, file.value_or(TFileIdentity{}), moves[i].OldName, moves[i].NewName);
        }
    }

    repeatBegin();
    if (!AppendAll(fd, plan) || (flush && fsync(fd) != 0))
        return fail();
    fd_ = fd;
    return true;
}

bool TJournalRun::fail(int err)
{
    error_ = ErrorCodeFromErrno(err);
    errorText_ = ReasonOf(err);
    Close();
    return false;
}

void TJournalRun::told(std::size_t index, DWORD error)
{
    if (fd_ < 0)
        return;
    // The undo goes by the files on disk, not by what the run says took place: only a
    // failure, and which file an unsure move moved, are worth a record. The end record
    // counts the rest.
    std::optional<TFileIdentity> moved;
    if (error == 0 && !unsure_.empty())
        if (const auto made = unsure_.find(index); made != unsure_.end())
            moved = IdentityAt(dirFd_, made->second);
    if (error != 0 || moved)
        AppendOutcome(pending_, index, error, moved);
    ++(error == 0 ? moved_ : failed_);
    if (pending_.size() >= outcomeBatch)
        flush();
    ++told_;
    if (AfterMove)
        AfterMove(told_);
}

void TJournalRun::flush()
{
    // A failed write loses outcomes only; the undo finds out from the files themselves.
    AppendAll(fd_, pending_);
    pending_.clear();
}

void TJournalRun::Close()
{
    if (fd_ >= 0) {
        if (moved_ == 0 && told_ == planned_) {
            // Nothing was moved: nothing to undo, so no line in the history and no place
            // among the runs kept.
            unlinkat(journalFd_, path_.c_str(), 0);
        } else {
            AppendEnd(pending_, timeNs_, std::uint32_t(getpid()), planned_, folder_, moved_,
                      failed_);
            flush();
        }
        close(fd_);
        fd_ = -1;
    }
    if (dirFd_ >= 0)
        close(dirFd_);
    dirFd_ = -1;
    if (journalFd_ >= 0)
        close(journalFd_);
    journalFd_ = -1;
    unsure_.clear();
    listedTypes_.clear();
    pending_.clear();
    namesOfMoves_ = nullptr;
    namesGiven_ = nullptr;
}
