#include "TestSupport.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

void removeTree(const std::string& path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        chmod(path.c_str(), 0700);
        if (DIR* d = opendir(path.c_str())) {
            while (dirent* e = readdir(d)) {
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                    continue;
                removeTree(path + "/" + e->d_name);
            }
            closedir(d);
        }
        rmdir(path.c_str());
    } else {
        unlink(path.c_str());
    }
}

void makeDirs(const std::string& path)
{
    for (std::size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/')
            mkdir(path.substr(0, i).c_str(), 0755);
}

} // namespace

TempFolder::TempFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/quorvix-test-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("mkdtemp failed");
    char* real = realpath(buf.data(), nullptr);
    path_ = real ? real : buf.data();
    std::free(real);
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd))
        oldCwd_ = cwd;
    if (chdir(path_.c_str()) != 0)
        throw std::runtime_error("chdir failed");
}

TempFolder::~TempFolder()
{
    if (!oldCwd_.empty())
        (void)chdir(oldCwd_.c_str());
    removeTree(path_);
}

void TempFolder::AddFile(const std::string& relative, const std::string& content) const
{
    std::string full = path_ + "/" + relative;
    std::size_t slash = full.rfind('/');
    makeDirs(full.substr(0, slash));
    std::ofstream out(full, std::ios::binary);
    out << content;
}

void TempFolder::AddFolder(const std::string& relative) const
{
    makeDirs(path_ + "/" + relative);
}

bool TempFolder::Exists(const std::string& relative) const
{
    struct stat st;
    return lstat((path_ + "/" + relative).c_str(), &st) == 0;
}

std::string TempFolder::Read(const std::string& relative) const
{
    std::ifstream in(path_ + "/" + relative, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> TempFolder::Names(const std::string& relative) const
{
    std::vector<std::string> out;
    std::string dir = relative.empty() ? path_ : path_ + "/" + relative;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                out.emplace_back(e->d_name);
        closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void TestDialogHost::Expect(const std::string& text, TBoxButton answer)
{
    script_.push_back({text, answer});
}

TBoxButton TestDialogHost::ShowBox(const TBoxRequest& box)
{
    boxes_.push_back(box);
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected box \"" << box.title << "\": " << box.text;
        return box.defaultButton;
    }
    Expected next = script_.front();
    script_.pop_front();
    EXPECT_EQ(box.text, next.text) << "box titled \"" << box.title << "\"";
    return next.answer;
}

void TestDialogHost::RunModal(TForm& form)
{
    if (!OnModal) {
        ADD_FAILURE() << "unexpected modal form " << form.Name;
        form.SetModalResult(mrCancel);
        return;
    }
    OnModal(form);
    if (form.ModalResult() == mrNone)
        form.SetModalResult(mrCancel);
}

AppFixture::AppFixture()
{
    Application = &app;
    app.SetHost(&host);
}

AppFixture::~AppFixture()
{
    EXPECT_EQ(host.PendingExpectations(), 0u) << "a box the test expected never came";
    app.SetHost(nullptr);
}
