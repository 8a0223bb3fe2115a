// The order of a plan's moves. A new name held by an entry of the run that moves away waits for
// that move; every old name is the new name of at most one row (two rows for one name are
// refused first), so the rows that wait for each other form chains and rings, never trees.

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <utility>

#include "plan/NameTable.h"
#include "plan/PlanState.h"
#include "platform/Files.h"
#include "platform/MoveCalls.h"
#include "platform/NameHash.h"

namespace {

// Per row: the row whose old name is its new name, and the row that waits for its old name.
// The dependants are made only where something asks for them (a file that stays, a folder
// blind to case): a plain large run does without.
struct TWaits {
    std::vector<int> holder;
    std::vector<int> dependant;

    void MakeDependants()
    {
        if (!dependant.empty() || holder.empty())
            return;
        dependant.assign(holder.size(), -1);
        for (std::size_t r = 0; r < holder.size(); ++r)
            if (holder[r] != -1)
                dependant[std::size_t(holder[r])] = int(r);
    }
};

bool isMove(const TPlanRow& row)
{
    return row.Status == TRowStatus::Move;
}

// The index the journal made of the rows' old names to read the folder's listing ahead, in
// the rows' order: where there is one, it finds the old names, and no table of them is made.
const TJournalRun::TNamesAhead* oldNamesAhead(const TPlan::TState& plan)
{
    const TJournalRun::TNamesAhead* ahead = plan.journal.NamesAhead();
    return ahead && ahead->size() == plan.rows.size() ? ahead : nullptr;
}

// The names of the rows: the ones they move from, and the ones they give.
struct TNames {
    explicit TNames(const TPlan::TState& plan)
        : ahead(oldNamesAhead(plan)), old(ahead ? 0 : plan.rows.size(), OldOf{&plan.rows}),
          given(plan.rows.size(), GivenOf{&plan.rows}), shapes(256 * 256, false)
    {
    }
    struct OldOf {
        const std::vector<TPlanRow>* rows;
        std::string_view operator()(int r) const { return (*rows)[std::size_t(r)].OldName; }
    };
    struct GivenOf {
        const std::vector<TPlanRow>* rows;
        std::string_view operator()(int r) const { return (*rows)[std::size_t(r)].DiskName; }
    };
    // Most runs give names of another length or first byte than any old name has: only a new
    // name that shares both with an old one is looked up among them.
    static std::size_t shape(std::string_view name)
    {
        return std::min<std::size_t>(name.size(), 255) * 256 +
               (name.empty() ? 0 : static_cast<unsigned char>(name[0]));
    }
    // The row that moves from name, or -1.
    int OldRow(std::string_view name, std::uint64_t hash) const
    {
        return ahead ? ahead->Find(name, hash) : old.Find(name, hash);
    }
    bool Taken(std::string_view name) const
    {
        const std::uint64_t h = NameHash(name);
        return OldRow(name, h) != -1 || given.Find(name, h) != -1;
    }
    const TJournalRun::TNamesAhead* ahead;
    TNameTable<OldOf> old; // where there is no index ahead
    TNameTable<GivenOf> given;
    std::vector<bool> shapes;
};

// Which row moves from each name, and which gives it. A row whose file stays (its new name is
// its name on disk) holds its name before any other row can claim it; of the others, the
// first in list order keeps a name.
void claimNames(TPlan::TState& plan, TNames& names)
{
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        TPlanRow& row = plan.rows[r];
        const bool earlier = names.ahead ? names.ahead->FirstOf(r) != int(r)
                                         : names.old.Add(int(r), NameHash(row.OldName)) != -1;
        if (earlier)
            Refuse(plan, row, ERROR_FILE_NOT_FOUND); // the earlier row moves its file
        names.shapes[TNames::shape(row.OldName)] = true;
        if (isMove(row) && row.DiskName == row.OldName) {
            row.Status = TRowStatus::Unchanged;
            names.given.Add(int(r), NameHash(row.DiskName));
        }
    }
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        TPlanRow& row = plan.rows[r];
        if (isMove(row) && names.given.Add(int(r), NameHash(row.DiskName)) != -1)
            Refuse(plan, row, ERROR_ALREADY_EXISTS);
    }
}

TWaits findHolders(const TPlan::TState& plan, const TNames& names)
{
    TWaits waits{std::vector<int>(plan.rows.size(), -1), {}};
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        const TPlanRow& row = plan.rows[r];
        if (!isMove(row) || !names.shapes[TNames::shape(row.DiskName)])
            continue;
        const int holder = names.OldRow(row.DiskName, NameHash(row.DiskName));
        if (holder != -1)
            waits.holder[r] = holder;
    }
    return waits;
}

bool lstatName(std::string_view name, struct stat& st)
{
    return MoveCalls().Lstat(std::string(name).c_str(), &st) == 0;
}

// Whether the folder finds a name in another case: the file system's own answer, asked with a
// name of the run.
bool folderIgnoresCase(const TPlan::TState& plan)
{
    for (const TPlanRow& row : plan.rows) {
        std::string other(row.OldName);
        for (char& c : other)
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
                c ^= 0x20;
        if (other == row.OldName)
            continue;
        struct stat a, b;
        if (!lstatName(row.OldName, a))
            continue; // gone: another name of the run asks
        return lstatName(other, b) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }
    return false;
}

// The row whose file a name finds, by the file's device and inode; -1 for a file of no row.
class TRowsByFile {
public:
    explicit TRowsByFile(const TPlan::TState& plan)
    {
        for (std::size_t r = 0; r < plan.rows.size(); ++r) {
            struct stat st;
            if (lstatName(plan.rows[r].OldName, st))
                rows_.emplace(std::pair(st.st_dev, st.st_ino), int(r));
        }
    }
    int Of(const struct stat& st) const
    {
        const auto it = rows_.find(std::pair(st.st_dev, st.st_ino));
        return it == rows_.end() ? -1 : it->second;
    }

private:
    std::map<std::pair<dev_t, ino_t>, int> rows_;
};

// Asks the disk about the new names no row moves from: a name held by a file that stays is
// refused; where the file system ignores case, the name may find a file of the run, which is
// then the holder.
void checkOnDisk(TPlan::TState& plan, TWaits& waits, TDiskCheck check)
{
    const bool ignoresCase = folderIgnoresCase(plan);
    if (check != TDiskCheck::Whole && !ignoresCase)
        return;
    if (ignoresCase)
        waits.MakeDependants();
    std::unique_ptr<TRowsByFile> byFile;
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        TPlanRow& row = plan.rows[r];
        struct stat st;
        if (!isMove(row) || waits.holder[r] != -1 || !lstatName(row.DiskName, st))
            continue;
        if (ignoresCase) {
            if (!byFile)
                byFile = std::make_unique<TRowsByFile>(plan);
            const int j = byFile->Of(st);
            if (j == int(r))
                continue; // a new spelling of its own name
            if (j != -1 && waits.dependant[std::size_t(j)] == -1) {
                waits.holder[r] = j;
                waits.dependant[std::size_t(j)] = int(r);
                continue;
            }
        }
        Refuse(plan, row, ERROR_ALREADY_EXISTS);
    }
}

// A row that waits for a name that stays taken is refused, and so is every row waiting for it.
void refuseWaitsOnStayers(TPlan::TState& plan, TWaits& waits)
{
    for (std::size_t j = 0; j < plan.rows.size(); ++j) {
        if (isMove(plan.rows[j]))
            continue;
        waits.MakeDependants();
        for (int k = waits.dependant[j]; k != -1 && isMove(plan.rows[std::size_t(k)]);
             k = waits.dependant[std::size_t(k)])
            Refuse(plan, plan.rows[std::size_t(k)], ERROR_ALREADY_EXISTS);
    }
}

void addMove(TPlan::TState& plan, std::size_t row, std::string_view from, std::string_view to)
{
    plan.moves.push_back({from, to});
    plan.moveRows.push_back(row);
}

// A ring, each of whose rows is marked as one: its first row goes to a temporary name, which
// frees its name for the row that waits for it, and so on round the ring; the first row then
// takes its new name last.
void addRing(TPlan::TState& plan, const TNames& names, const std::vector<int>& ring)
{
    const auto first = std::size_t(ring.front());
    TPlanRow& row = plan.rows[first];
    const std::string temporary =
        FreeTemporaryName(row.OldName, [&](std::string_view name) { return names.Taken(name); });
    row.Aside = plan.names.Add({temporary});
    row.Status = TRowStatus::ThroughTemporary;
    plan.temporaryMoves.emplace_back(plan.moves.size(), false);
    addMove(plan, first, row.OldName, row.Aside);
    for (const int r : ring)
        plan.rows[std::size_t(r)].InRing = true;
    for (std::size_t i = ring.size() - 1; i > 0; --i) {
        const TPlanRow& next = plan.rows[std::size_t(ring[i])];
        addMove(plan, std::size_t(ring[i]), next.OldName, next.DiskName);
    }
    plan.temporaryMoves.emplace_back(plan.moves.size(), true);
    addMove(plan, first, row.Aside, row.DiskName);
}

// The moves in list order, except that a move waits for the move that frees its name: from
// each row the chain of holders is followed to its free end, then moved from there back.
void emitMoves(TPlan::TState& plan, const TNames& names, const TWaits& waits)
{
    enum : char { none, onPath, done };
    std::vector<char> mark(plan.rows.size(), none);
    std::vector<int> path;
    for (std::size_t r = 0; r < plan.rows.size(); ++r) {
        if (!isMove(plan.rows[r]) || mark[r] != none)
            continue;
        path.clear();
        bool ring = false;
        for (int cur = int(r);;) {
            path.push_back(cur);
            mark[std::size_t(cur)] = onPath;
            const int h = waits.holder[std::size_t(cur)];
            if (h == -1 || !isMove(plan.rows[std::size_t(h)]) || mark[std::size_t(h)] == done)
                break;
            // Each row has one row waiting for it at most, so a ring closes at its start.
            ring = mark[std::size_t(h)] == onPath;
            if (ring)
                break;
            cur = h;
        }
        for (const int p : path)
            mark[std::size_t(p)] = done;
        if (ring) {
            addRing(plan, names, path);
            continue;
        }
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            addMove(plan, std::size_t(*it), plan.rows[std::size_t(*it)].OldName,
                    plan.rows[std::size_t(*it)].DiskName);
    }
}

} // namespace

void OrderMoves(TPlan::TState& plan, TDiskCheck check)
{
    TNames names(plan);
    claimNames(plan, names);
    TWaits waits = findHolders(plan, names);
    checkOnDisk(plan, waits, check);
    refuseWaitsOnStayers(plan, waits);
    plan.moves.reserve(plan.rows.size());
    plan.moveRows.reserve(plan.rows.size());
    emitMoves(plan, names, waits);
    plan.holders = std::move(waits.holder);
}
