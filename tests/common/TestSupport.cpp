#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ui/Mask.h"

namespace fs = std::filesystem;

namespace {

// A test may leave a folder unreadable or read-only: each is opened up before it is emptied.
void removeTree(const fs::path& path)
{
    std::error_code ec;
    // symlink_status does not follow links, so a link to a folder is removed as a link and its
    // target is left alone. Errors land in ec and do not stop the clean-up.
    if (fs::is_directory(fs::symlink_status(path, ec))) {
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const fs::directory_entry& e : fs::directory_iterator(path, ec))
            removeTree(e.path());
    }
    fs::remove(path, ec);
}

} // namespace

TempFolder::TempFolder()
{
    QTemporaryDir made(QDir::tempPath() + "/quorvix-test-XXXXXX");
    if (!made.isValid())
        throw std::runtime_error("no temporary folder: " + made.errorString().toStdString());
    // Otherwise the folder would be deleted as soon as made goes out of scope at the end of this
    // constructor.
    made.setAutoRemove(false);
    // The path is resolved of symbolic links, so it equals what getcwd reports and tests can
    // compare the two.
    path_ = fs::canonical(made.path().toStdString()).string();
    std::error_code ec;
    oldCwd_ = fs::current_path(ec).string();
    fs::current_path(path_);
    if (const char* state = std::getenv("XDG_STATE_HOME")) {
        // Remembers that the variable was set at all, since one set to "" must come back as "" and
        // not be removed.
        hadStateHome_ = true;
        oldStateHome_ = state;
    }
    fs::create_directory(StateHome(), ec);
    fs::permissions(StateHome(), fs::perms::owner_all, ec);
    setenv("XDG_STATE_HOME", StateHome().c_str(), 1);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    // The process leaves the folder before it is deleted, so it does not end up in a directory
    // that is gone.
    if (!oldCwd_.empty())
        fs::current_path(oldCwd_, ec);
    if (hadStateHome_)
        setenv("XDG_STATE_HOME", oldStateHome_.c_str(), 1);
    else
        unsetenv("XDG_STATE_HOME");
    removeTree(path_);
    removeTree(StateHome());
}

void TempFolder::AddFile(const std::string& relative, const std::string& content) const
{
    const fs::path full = path_ + "/" + relative;
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);
    std::ofstream out(full, std::ios::binary);
    out << content;
}

void TempFolder::AddFolder(const std::string& relative) const
{
    std::error_code ec;
    fs::create_directories(path_ + "/" + relative, ec);
}

bool TempFolder::Exists(const std::string& relative) const
{
    std::error_code ec;
    // The link itself is looked at, so a link whose target is missing still counts as existing.
    return fs::exists(fs::symlink_status(path_ + "/" + relative, ec));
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
    std::error_code ec;
    for (const fs::directory_entry& e :
         fs::directory_iterator(relative.empty() ? path_ : path_ + "/" + relative, ec))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

void TypeMasked(TMaskEdit* field, const std::string& text)
{
    field->userClick();
    field->userType("\b");
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (text[p] == ' ')
            continue;
        // The index serves as field position too: "1 2" types 1 at position 0 and 2 at position 2,
        // leaving position 1 blank.
        field->userSetSelection(int(p), 0);
        field->userType(std::string(1, text[p]));
    }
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
    // The entry is used up even when its text does not match, so one wrong box does not shift the
    // answers of those after it.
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
    // A form the test left without a result counts as cancelled, so mrNone is never what remains.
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
    // host is declared after app and so is destroyed before it; without this the application would
    // briefly hold a pointer to a dead host.
    app.SetHost(nullptr);
}

bool GiveToNobody(const std::string& path)
{
    if (geteuid() != 0)
        return true;
    std::error_code ec;
    if (lchown(path.c_str(), AsNobody::Uid, AsNobody::Uid) != 0)
        return false;
    for (const auto& entry : fs::recursive_directory_iterator(path, ec))
        if (lchown(entry.path().c_str(), AsNobody::Uid, AsNobody::Uid) != 0)
            return false;
    return !ec;
}
