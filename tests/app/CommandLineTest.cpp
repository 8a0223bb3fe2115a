// The command line: what each form of it asks for, the texts and exit codes of the answers,
// a folder entered as if the program had been started there, and the real program answering
// "--help" without a display.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "CarryOut.h"
#include "TestSupport.h"
#include "app/CommandLine.h"
#include "forms/quorv1.h"

namespace {

using cmdline::Action;

// getcwd returns null when the path does not fit into the 4096 bytes or the folder is gone; the
// empty string given then fails the comparison in the tests.
std::string cwd()
{
    char buf[4096];
    return getcwd(buf, sizeof buf) ? buf : "";
}

// One command line and the request it must give. An empty error means that no message at all is
// expected, and nullopt as the folder means none was given, which differs from a given folder
// named "".
struct ParseCase {
    const char* name;
    Args args;
    Action action;
    std::optional<std::string> folder;
    std::string error; // a part of the message
};

TEST(CommandLine, ParsesEachFormOfTheCommandLine)
{
    // After "--" a word is a folder even when it looks like an option, so {"--", "--help"} asks
    // for the window in "--help". Qt's own options are passed over together with their values: in
    // {"-style", "fusion", "/tmp"} the folder is "/tmp", while "x" after the flag "-reverse" is
    // the folder itself. Help wins over a folder standing before it, but a fault met first wins
    // over a later "--help".
    const ParseCase cases[] = {
        {"nothing", {}, Action::Window, std::nullopt, ""},
        {"folder", {"/tmp"}, Action::Window, "/tmp", ""},
        {"relative folder", {"photos"}, Action::Window, "photos", ""},
        {"folder named like an option after --", {"--", "--help"}, Action::Window, "--help", ""},
        {"lone dash is a folder", {"-"}, Action::Window, "-", ""},
        {"empty folder", {""}, Action::Window, "", ""},
        {"help", {"--help"}, Action::Help, std::nullopt, ""},
        {"short help", {"-h"}, Action::Help, std::nullopt, ""},
        {"help with a folder", {"/tmp", "--help"}, Action::Help, std::nullopt, ""},
        {"version", {"--version"}, Action::Version, std::nullopt, ""},
        {"Qt style and folder", {"-style", "fusion", "/tmp"}, Action::Window, "/tmp", ""},
        {"Qt style, two dashes", {"--style=fusion"}, Action::Window, std::nullopt, ""},
        {"Qt flag", {"-reverse", "x"}, Action::Window, "x", ""},
        {"Qt option without its value",
         {"-platform"},
         Action::Usage,
         std::nullopt,
         "needs a value"},
        {"unknown long option",
         {"--bogus"},
         Action::Usage,
         std::nullopt,
         "unknown option '--bogus'"},
        {"unknown short option", {"-x"}, Action::Usage, std::nullopt, "unknown option '-x'"},
        {"value on a flag", {"--help=yes"}, Action::Usage, std::nullopt, "takes no value"},
        {"two folders", {"a", "b"}, Action::Usage, std::nullopt, "only one folder"},
        {"error before help", {"--bogus", "--help"}, Action::Usage, std::nullopt, "--bogus"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const cmdline::Request r = cmdline::parse(c.args);
        EXPECT_EQ(r.action, c.action);
        EXPECT_EQ(r.folder, c.folder);
        // find gives 0 for an empty c.error, so this check passes for a row without an error; the
        // next one then makes sure that the message is really empty, and for the other rows that
        // it is not.
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        EXPECT_EQ(r.error.empty(), c.error.empty());
    }
    EXPECT_TRUE(cmdline::parse({"-style", "windows"}).styleGiven);
    EXPECT_TRUE(cmdline::parse({"--style=windows"}).styleGiven);
    EXPECT_FALSE(cmdline::parse({"-reverse"}).styleGiven);
    // The platform named is the one Qt takes, whichever way it was written; the folder after
    // it stays the folder.
    EXPECT_EQ(cmdline::parse({"-platform", "offscreen", "dir"}).platform, "offscreen");
    EXPECT_EQ(cmdline::parse({"-platform", "offscreen", "dir"}).folder, "dir");
    EXPECT_EQ(cmdline::parse({"--platform=wayland"}).platform, "wayland");
    EXPECT_EQ(cmdline::parse({"-style", "fusion", "dir"}).platform, "");
}

TEST(CommandLine, HelpAndVersionPrintAndExitZeroAnythingElseGivesTheUsageAndTwo)
{
    const Answer help = carryOut({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // rfind with position 0 looks at the very start alone, so it gives 0 when the text begins with
    // the usage line and npos otherwise.
    EXPECT_EQ(help.out.rfind("Usage: quorvix [OPTION] [FOLDER]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_EQ(help.err, "");

    const Answer version = carryOut({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "quorvix 1.0.3\n");

    const Answer wrong = carryOut({"--bogus"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, "quorvix: unknown option '--bogus'\nUsage: quorvix [OPTION] [FOLDER]\n");
}

TEST(CommandLine, AFolderIsEnteredAndOneThatCannotBeIsRefusedWithTwo)
{
    TempFolder dir;
    dir.AddFolder("photos");
    dir.AddFile("notes.txt");
    const Answer entered = carryOut({"photos"});
    EXPECT_EQ(entered.exitCode, std::nullopt);
    EXPECT_EQ(cwd(), dir / "photos");
    // The absolute path leads back out of photos, where the call before left the whole test
    // process; the relative names in the loop below need this folder as their start.
    EXPECT_EQ(carryOut({dir.Path()}).exitCode, std::nullopt);
    EXPECT_EQ(cwd(), dir.Path());

    // Four ways to fail: a name that does not exist, a path that goes through a plain file, a
    // missing name inside a real folder, and an empty name, which is refused and not taken as the
    // current folder.
    for (const char* bad : {"missing", "notes.txt/x", "photos/missing.jpg", ""}) {
        SCOPED_TRACE(bad);
        const Answer refused = carryOut({bad});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_EQ(
            refused.err.rfind(std::string("quorvix: cannot open the folder '") + bad + "': ", 0),
            0u)
            << refused.err;
        EXPECT_NE(refused.err.find("\nUsage: quorvix"), std::string::npos);
        EXPECT_EQ(cwd(), dir.Path());
    }
}

// As the desktop's menu entry hands over a file: its folder is entered, and its name is the
// entry the window makes current.
TEST(CommandLine, AFileStartsInItsFolderWithItsNameAsTheEntry)
{
    TempFolder dir;
    dir.AddFile("photos/beach.jpg");
    dir.AddFile("photos/.hidden");
    dir.AddFile("notes.txt");
    dir.AddFile("odd dir/a b:c.txt");
    const struct {
        std::string given;
        std::string folder;
        std::string entry;
    } cases[] = {
        {"photos/beach.jpg", dir / "photos", "beach.jpg"},
        {dir / "photos/beach.jpg", dir / "photos", "beach.jpg"},
        {"notes.txt", dir.Path(), "notes.txt"},
        {"./odd dir/a b:c.txt", dir / "odd dir", "a b:c.txt"},
        {"photos/.hidden", dir / "photos", ".hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // The case before left the process in the folder it entered, so each one goes back first;
        // otherwise "notes.txt" would be looked for inside photos.
        ASSERT_EQ(chdir(dir.Path().c_str()), 0);
        std::ostringstream out, err;
        std::string entry = "(none)";
        EXPECT_EQ(cmdline::carryOut(cmdline::parse({c.given}), out, err, &entry), std::nullopt);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(cwd(), c.folder);
        EXPECT_EQ(err.str(), "");
    }
    // A folder given leaves no entry to make current.
    std::ostringstream out, err;
    std::string entry;
    EXPECT_EQ(cmdline::carryOut(cmdline::parse({dir / "photos"}), out, err, &entry), std::nullopt);
    EXPECT_EQ(entry, "");
}

using CommandLineWindow = AppFixture;

TEST_F(CommandLineWindow, TheWindowStartsInTheFolderGivenAsIfStartedThere)
{
    TempFolder dir;
    dir.AddFile("photos/beach.jpg");
    dir.AddFile("photos/sunset.png");
    dir.AddFile("elsewhere.txt");
    // The folder is entered before the form exists, so the list boxes find it as the current
    // folder when the form is made and run.
    ASSERT_EQ(carryOut({"photos"}).exitCode, std::nullopt);
    app.CreateForm(Form1);
    app.Run();
    EXPECT_EQ(Form1->DirectoryListBox1->Directory(), dir / "photos");
    EXPECT_EQ(Form1->FileListBox1->Items(), (Args{"beach.jpg", "sunset.png"}));
    Form1 = nullptr;
}

// The file the program was started with is the current entry, loaded into the fields as a
// click on it loads it; a file the list does not show leaves none current.
TEST_F(CommandLineWindow, TheWindowStartsInAFilesFolderWithThatFileCurrent)
{
    TempFolder dir;
    dir.AddFile("photos/beach.jpg");
    dir.AddFile("photos/sunset.png");
    dir.AddFile("photos/.hidden");
    // The number is the expected place in the list, counted from 0: beach.jpg is 0 and sunset.png
    // 1. The file .hidden is not listed, so -1 stands for no current item, and the checks below
    // then expect empty fields.
    for (const auto& [given, current] : std::vector<std::pair<std::string, int>>{
             {"photos/sunset.png", 1}, {"photos/.hidden", -1}}) {
        SCOPED_TRACE(given);
        ASSERT_EQ(chdir(dir.Path().c_str()), 0);
        std::ostringstream out, err;
        std::string entry;
        ASSERT_EQ(cmdline::carryOut(cmdline::parse({given}), out, err, &entry), std::nullopt);
        TApplication run; // a program of its own for each start
        Application = &run;
        run.SetHost(&host);
        run.CreateForm(Form1);
        // This has to stand between the two calls: CreateForm makes Form1, and Run takes up the
        // entry. It is used once, since StartEntry is expected to be empty after Run.
        Form1->StartEntry = entry;
        run.Run();
        EXPECT_EQ(Form1->DirectoryListBox1->Directory(), dir / "photos");
        EXPECT_EQ(Form1->FileListBox1->ItemIndex(), current);
        EXPECT_EQ(Form1->FileListBox1->SelCount(), current < 0 ? 0 : 1);
        EXPECT_EQ(Form1->FileNameEdit->Text(), current < 0 ? "" : "sunset");
        EXPECT_EQ(Form1->FileExtEdit->Text(), current < 0 ? "" : "png");
        EXPECT_EQ(Form1->OriDiskName(), current < 0 ? "" : "sunset.png");
        EXPECT_EQ(Form1->StartEntry, "");
        // run ends with this pass of the loop, so the form pointer, the shared host and the global
        // Application are all taken away from it first; Application would otherwise point at an
        // object that is gone.
        Form1 = nullptr;
        run.SetHost(nullptr);
        Application = &app;
    }
}

// The installed program, run as a user runs it in a terminal without any display.
struct ProgramRun {
    int exitCode;
    std::string out, err;
};

ProgramRun runProgram(const TempFolder& dir, const std::string& args,
                      const std::string& environment = "")
{
    // environment goes in among env's own arguments, so it can hold "-u NAME" as well as
    // "NAME=value". args is not quoted: the shell splits it into words, and a test that needs a
    // space inside one must quote it itself. With the xcb platform asked for and no display named,
    // a program that went on to open its window could not answer as expected.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + environment +
                                " QT_QPA_PLATFORM=xcb '" + std::string(QUORVIX_BINARY) + "' " +
                                args + " >'" + dir / "out" + "' 2>'" + dir / "err" + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, dir.Read("out"), dir.Read("err")};
}

TEST(CommandLineProgram, AnswersWithoutStartingItsWindow)
{
    TempFolder dir;
    const ProgramRun help = runProgram(dir, "--help");
    EXPECT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(help.out.rfind("Usage: quorvix", 0), 0u) << help.out;
    const ProgramRun version = runProgram(dir, "--version");
    EXPECT_EQ(version.exitCode, 0) << version.err;
    EXPECT_EQ(version.out, "quorvix 1.0.3\n");
    const ProgramRun wrong = runProgram(dir, "--frobnicate");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_NE(wrong.err.find("Usage: quorvix"), std::string::npos) << wrong.err;
    const ProgramRun missing = runProgram(dir, "no-such-folder");
    // The folder is tried before the window starts, so a missing one gives 2 even without a
    // display.
    EXPECT_EQ(missing.exitCode, 2);
}

// The help, the faults and the usage line come in the language the locale variables ask for;
// names and the system's texts stay as they are.
TEST(CommandLineProgram, SpeaksTheLanguageTheLocaleVariablesAskFor)
{
    TempFolder dir;
    // The locale variables of whoever runs the tests are removed first, and each case then sets
    // its own. env wants its -u options ahead of the assignments, and the space at the end parts
    // the two.
    const std::string clean = "-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ";
    struct Case {
        const char* environment;
        const char* usage;
        const char* unknown;
    };
    // LANGUAGE goes before the other variables and is a list tried in order: "xx:fr" passes over
    // the unknown xx and gives French although LANG asks for German, and "en:de" stops at English.
    // LC_ALL decides where LANGUAGE is not set, and with plain C alone the texts stay English.
    const Case cases[] = {
        {"LANGUAGE=de LANG=C.UTF-8", "Aufruf: quorvix [OPTION] [ORDNER]", "unbekannte Option"},
        {"LC_ALL=fr_FR.UTF-8", "Utilisation : quorvix [OPTION] [DOSSIER]", "option inconnue"},
        {"LANGUAGE=xx:fr LANG=de_DE.UTF-8", "Utilisation : quorvix [OPTION] [DOSSIER]",
         "option inconnue"},
        {"LANGUAGE=en:de LANG=de_DE.UTF-8", "Usage: quorvix [OPTION] [FOLDER]", "unknown option"},
        {"LANGUAGE=de LANG=C", "Aufruf: quorvix [OPTION] [ORDNER]", "unbekannte Option"},
        {"LANGUAGE=fr", "Utilisation : quorvix [OPTION] [DOSSIER]", "option inconnue"},
        {"LANG=C", "Usage: quorvix [OPTION] [FOLDER]", "unknown option"},
        {"LANG=C.UTF-8", "Usage: quorvix [OPTION] [FOLDER]", "unknown option"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        const ProgramRun help = runProgram(dir, "--help", clean + c.environment);
        EXPECT_EQ(help.exitCode, 0) << help.err;
        EXPECT_EQ(help.out.rfind(std::string(c.usage) + "\n", 0), 0u) << help.out;
        // The two escaped bytes are one accented letter in UTF-8; they must come back unchanged in
        // the message under every locale here, LANG=C included.
        const ProgramRun wrong = runProgram(dir, "--fr\xC3\xA9quence", clean + c.environment);
        EXPECT_EQ(wrong.exitCode, 2);
        EXPECT_EQ(wrong.err, std::string("quorvix: ") + c.unknown + " '--fr\xC3\xA9quence'\n" +
                                 c.usage + "\n");
    }
    const ProgramRun german = runProgram(dir, "--help", clean + "LANGUAGE=de LANG=C.UTF-8");
    EXPECT_NE(german.out.find("  -h, --help              diese Hilfe zeigen und beenden\n"),
              std::string::npos)
        << german.out;
    EXPECT_NE(german.out.find("      --undo [ORDNER]     die letzte Umbenennung in ORDNER"),
              std::string::npos)
        << german.out;
    // The folder's name as given, the system's reason as the system gives it.
    const ProgramRun missing = runProgram(dir, "'kein Ordner'", clean + "LANGUAGE=fr LANG=C.UTF-8");
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err.rfind("quorvix: impossible d'ouvrir le dossier 'kein Ordner' : "
                                "No such file or directory\n",
                                0),
              0u)
        << missing.err;
}

} // namespace
