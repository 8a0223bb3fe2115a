#pragma once
// What every test shares: a fresh temporary folder, and an application object whose host
// answers modal boxes from the test's script.

#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Application.h"

// A new empty folder, removed with everything in it at the end. While it lives, the process's
// current directory is the folder, and the rename journal is one of its own beside it (never
// the user's); the old ones come back afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    // Creates a file (and any folders on its way) with the given content.
    void AddFile(const std::string& relative, const std::string& content = "") const;
    void AddFolder(const std::string& relative) const;
    bool Exists(const std::string& relative) const;
    std::string Read(const std::string& relative) const;
    // The names in the folder (or a sub folder), sorted bytewise, "." and ".." left out.
    std::vector<std::string> Names(const std::string& relative = "") const;

    // The journal's state home while the folder lives.
    std::string StateHome() const { return path_ + "-state"; }

private:
    std::string path_;
    std::string oldCwd_;
    std::string oldStateHome_;
    bool hadStateHome_ = false;
};

// Permissions and ownership hold for root only while it acts as another user: for as long as
// this lives, a test run as root acts as the unprivileged user nobody. Run as anyone else it
// does nothing, and the test acts as its own user.
class AsNobody {
public:
    static constexpr uid_t Uid = 65534;
    AsNobody() : was_(geteuid())
    {
        if (was_ == 0 && seteuid(Uid) != 0)
            failed_ = true;
    }
    ~AsNobody()
    {
        if (was_ == 0 && !failed_ && seteuid(0) != 0)
            ADD_FAILURE() << "cannot become root again";
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    bool Failed() const { return failed_; }

private:
    uid_t was_;
    bool failed_ = false;
};

// Hands a folder and everything in it to the user AsNobody acts as, when the test runs as root:
// that user can then work in it. False when that cannot be done.
bool GiveToNobody(const std::string& path);

class TMaskEdit;

// Types into a masked field as a user does: a click selects its text, Backspace blanks it,
// then each character goes to its own position; a blank in text skips a position.
void TypeMasked(TMaskEdit* field, const std::string& text);

// Records every box and answers it from the script. A box that no test expected fails the
// test at once and is answered with its default button.
class TestDialogHost : public TDialogHost {
public:
    struct Expected {
        std::string text; // the box's whole text
        TBoxButton answer;
    };

    // The next box must have this text; it is answered with answer.
    void Expect(const std::string& text, TBoxButton answer = TBoxButton::Ok);
    // What a modal form's showing does: called with the form, it sets its modal result.
    std::function<void(TForm&)> OnModal;

    TBoxButton ShowBox(const TBoxRequest& box) override;
    void RunModal(TForm& form) override;

    const std::vector<TBoxRequest>& Boxes() const { return boxes_; }
    std::size_t PendingExpectations() const { return script_.size(); }
    void Clear()
    {
        boxes_.clear();
        script_.clear();
    }

private:
    std::deque<Expected> script_;
    std::vector<TBoxRequest> boxes_;
};

// A fresh application object with the scripted host, installed as Application.
// Fails the test when expected boxes never came.
class AppFixture : public ::testing::Test {
protected:
    AppFixture();
    ~AppFixture() override;
    TApplication app;
    TestDialogHost host;
};
