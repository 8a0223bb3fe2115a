#pragma once
// What the journal's tests share: a temporary folder that holds both the folder a run renames
// in and the journal (XDG_STATE_HOME points into it, never at the user's own journal), runs
// made the way the program makes them, and a picture of a folder to compare with.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "journal/Journal.h"
#include "platform/LastError.h"

// Every file of a folder: its content and which file it is.
struct FileState {
    std::string content;
    TFileIdentity identity;
    friend bool operator==(const FileState&, const FileState&) = default;
};
using FolderState = std::map<std::string, FileState>;

inline void PrintTo(const FileState& f, std::ostream* os)
{
    *os << "{" << ::testing::PrintToString(f.content) << ", ino " << f.identity.Inode << "}";
}

class JournalTest : public ::testing::Test {
protected:
    JournalTest()
    {
        if (const char* old = std::getenv("XDG_STATE_HOME"))
            oldState_ = old;
        else
            hadNoState_ = true;
        setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        dir.AddFolder("f");
        journal = TJournal(JournalFolder());
    }
    ~JournalTest() override
    {
        if (hadNoState_)
            unsetenv("XDG_STATE_HOME");
        else
            setenv("XDG_STATE_HOME", oldState_.c_str(), 1);
    }

    // The folder the runs rename in.
    std::string folder() const { return dir / "f"; }
    std::string in(const std::string& name) const { return folder() + "/" + name; }

    void addFile(const std::string& name, const std::string& content) const
    {
        const int fd = open(in(name).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
        ASSERT_GE(fd, 0) << "cannot create " << ::testing::PrintToString(name);
        ASSERT_EQ(write(fd, content.data(), content.size()), ssize_t(content.size()));
        close(fd);
    }

    FolderState state() const
    {
        FolderState s;
        for (const std::string& name : dir.Names("f")) {
            struct stat st;
            lstat(in(name).c_str(), &st);
            s[name] = {dir.Read("f/" + name), {std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)}};
        }
        return s;
    }

    // A run as the program makes one: the plan recorded, each move made with the no-replace
    // move and its outcome told, the run closed. The outcomes, as error numbers.
    std::vector<int> runMoves(const std::vector<TPlannedMove>& moves) const
    {
        TJournalRun run;
        EXPECT_TRUE(run.Open(journal, folder(), moves)) << "error " << run.Error();
        std::vector<int> outcomes = makeMoves(run, moves);
        run.Close();
        return outcomes;
    }

    std::vector<int> makeMoves(TJournalRun& run, const std::vector<TPlannedMove>& moves) const
    {
        std::vector<int> outcomes;
        const int dirFd = open(folder().c_str(), O_RDONLY | O_DIRECTORY);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const int err = renameat2(dirFd, moves[i].OldName.c_str(), dirFd,
                                      moves[i].NewName.c_str(), RENAME_NOREPLACE) == 0
                                ? 0
                                : errno;
            outcomes.push_back(err);
            run.Moved(i, err == 0 ? 0 : ErrorCodeFromErrno(err));
        }
        close(dirFd);
        return outcomes;
    }

    // The newest runs undone one after the other until none is left; how many were undone.
    std::size_t undoAll() const
    {
        std::size_t undone = 0;
        for (;;) {
            const TUndoReport report = journal.UndoLast(folder());
            if (report.Status != TUndoReport::TStatus::Undone)
                return undone;
            EXPECT_EQ(report.Refused(), 0u) << "run " << report.RunId;
            ++undone;
            if (undone > 1000)
                return undone;
        }
    }

    std::string runPath(const std::string& id) const
    {
        return journal.Folder() + "/" + id + ".run";
    }

    TempFolder dir;
    TJournal journal{""};

private:
    std::string oldState_;
    bool hadNoState_ = false;
};
