// The group run's preview: shown only while "&Preview Group Rename" is ticked, its rows and
// summary as the plan stands, "Cancel" moving nothing and "&Rename" carrying out exactly the
// plan shown.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "forms/quorv1.h"

namespace {

using Names = std::vector<std::string>;

struct Row {
    std::string name, newName, note;
    bool marked;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << r.name << " -> " << r.newName << " [" << r.note << "]" << (r.marked ? " !" : "");
}

class PreviewTest : public AppFixture {
protected:
    ~PreviewTest() override { Form1 = nullptr; }

    // The files hold their own names, so a moved file can be told from another.
    void Open(const Names& files)
    {
        for (const std::string& f : files)
            dir.AddFile(f, f);
        app.CreateForm(Form1);
        app.Run();
        Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
        ASSERT_EQ(Form1->FileListBox1->Items(), files) << "the test expects this list order";
    }
    void Tick() const { Form1->PreviewGroupRename1->userClick(); }
    void SelectAllBut(const Names& left) const
    {
        TFileListBox& list = *Form1->FileListBox1;
        for (int i = 0; i < list.Count(); ++i)
            if (std::find(left.begin(), left.end(), list.Item(i)) == left.end())
                list.userSelect(i, false, true);
    }
    // The prefix "p", the old name left out, and the first number.
    void Numbered(const std::string& start) const
    {
        Form1->sAddinFront->userClick();
        Form1->sAddinFront->userType("p");
        Form1->cbKeepOriName->userClick();
        TypeMasked(Form1->iStartSeqNumber, start);
    }
    // The preview's rows as the list shows them.
    static std::vector<Row> RowsOf(const TPreviewForm& p)
    {
        std::vector<Row> rows;
        for (int i = 0; i < p.ListView1->Count(); ++i)
            rows.push_back({p.ListView1->Cell(i, 0), p.ListView1->Cell(i, 1),
                            p.ListView1->Cell(i, 2), p.ListView1->RowMarked(i)});
        return rows;
    }
    // Runs the page's "&Rename"; the preview, when it comes, is read and answered by answer.
    void Run(TButton* TPreviewForm::*answer)
    {
        host.OnModal = [this, answer](TForm& f) {
            auto& p = dynamic_cast<TPreviewForm&>(f);
            ++previews;
            EXPECT_EQ(p.Caption(), "Preview");
            EXPECT_EQ(p.TabList(),
                      (std::vector<TWinControl*>{p.ListView1, p.btnRename, p.btnCancel}));
            EXPECT_EQ(p.ActiveControl(), p.ListView1);
            rows = RowsOf(p);
            summary = p.lblSummary->Caption();
            onDiskWhileShown = dir.Names();
            if (whileShown)
                whileShown();
            (p.*answer)->userClick();
        };
        Form1->btnGroupRenameClick(Form1->btnGroupRename);
    }

    TempFolder dir;
    int previews = 0;
    std::vector<Row> rows;
    std::string summary;
    Names onDiskWhileShown;
    std::function<void()> whileShown;
};

const std::string taken = "Cannot create a file when that file already exists.";

// A ring of two (p10 goes by way of a temporary name, p7 takes its name: both are noted), a
// chain (p6 waits for p9's move) and a name held by an entry that is not selected.
TEST_F(PreviewTest, RowsAndSummaryTellEachEntrysFateBeforeAnythingMoves)
{
    Open({"p10.txt", "p12.txt", "p6.txt", "p7.txt", "p8.txt", "p9.txt"});
    Tick();
    SelectAllBut({"p8.txt"});
    Numbered("7");
    // Carried out as shown; the refused entry's failure is told as any run tells it.
    host.Expect("Some files could not be renamed:\np12.txt -> p8.txt: " + taken);
    Run(&TPreviewForm::btnRename);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(rows, (std::vector<Row>{
                        {"p10.txt", "p7.txt", "through a temporary name", false},
                        {"p12.txt", "p8.txt", taken, true},
                        {"p6.txt", "p9.txt", "", false},
                        {"p7.txt", "p10.txt", "through a temporary name", false},
                        {"p9.txt", "p11.txt", "", false},
                    }));
    EXPECT_EQ(summary, "4 files will be renamed, 1 cannot be.");
    EXPECT_EQ(onDiskWhileShown,
              (Names{"p10.txt", "p12.txt", "p6.txt", "p7.txt", "p8.txt", "p9.txt"}));
    EXPECT_EQ(dir.Read("p7.txt"), "p10.txt");
    EXPECT_EQ(dir.Read("p10.txt"), "p7.txt");
    EXPECT_EQ(dir.Read("p9.txt"), "p6.txt");
    EXPECT_EQ(dir.Read("p11.txt"), "p9.txt");
    EXPECT_EQ(dir.Read("p12.txt"), "p12.txt");
    EXPECT_EQ(dir.Read("p8.txt"), "p8.txt");
}

// Each file of a ring of three is noted, not only the one that goes by the temporary name.
TEST_F(PreviewTest, EveryFileOfARingIsNotedAsGoingThroughATemporaryName)
{
    Open({"p10.txt", "p8.txt", "p9.txt"});
    Tick();
    SelectAllBut({});
    Numbered("8");
    Run(&TPreviewForm::btnRename);
    const std::string through = "through a temporary name";
    EXPECT_EQ(rows, (std::vector<Row>{{"p10.txt", "p8.txt", through, false},
                                      {"p8.txt", "p9.txt", through, false},
                                      {"p9.txt", "p10.txt", through, false}}));
    EXPECT_EQ(summary, "3 files will be renamed.");
    EXPECT_EQ(dir.Read("p8.txt"), "p10.txt");
    EXPECT_EQ(dir.Read("p9.txt"), "p8.txt");
    EXPECT_EQ(dir.Read("p10.txt"), "p9.txt");
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(PreviewTest, ANameThatStaysIsUnchangedAndCountsForNothing)
{
    Open({"p1.txt", "x.txt"});
    Tick();
    SelectAllBut({});
    Numbered("1");
    Run(&TPreviewForm::btnRename);
    EXPECT_EQ(rows, (std::vector<Row>{{"p1.txt", "p1.txt", "unchanged", false},
                                      {"x.txt", "p2.txt", "", false}}));
    EXPECT_EQ(summary, "1 files will be renamed.");
    EXPECT_EQ(dir.Names(), (Names{"p1.txt", "p2.txt"}));
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(PreviewTest, CancelMovesNothingAndLeavesThePageAndTheSelectionAsTheyWere)
{
    Open({"a.txt", "b.txt", "c.txt"});
    Tick();
    SelectAllBut({"b.txt"});
    Numbered("1");
    Run(&TPreviewForm::btnCancel);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(dir.Names(), (Names{"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(Form1->FileListBox1->Items(), (Names{"a.txt", "b.txt", "c.txt"}));
    EXPECT_TRUE(Form1->FileListBox1->Selected(0));
    EXPECT_FALSE(Form1->FileListBox1->Selected(1));
    EXPECT_TRUE(Form1->FileListBox1->Selected(2));
    EXPECT_EQ(Form1->sAddinFront->Text(), "p");
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_EQ(TJournal().History(dir.Path()).size(), 0u);
    // Esc and the window's close button are Cancel too.
    for (auto close :
         {+[](TPreviewForm& p) { p.userEscape(); }, +[](TPreviewForm& p) { p.userClose(); }}) {
        host.OnModal = [close](TForm& f) { close(dynamic_cast<TPreviewForm&>(f)); };
        Form1->btnGroupRenameClick(Form1->btnGroupRename);
        EXPECT_EQ(dir.Names(), (Names{"a.txt", "b.txt", "c.txt"}));
    }
}

TEST_F(PreviewTest, UntickedTheRunGoesOnWithoutAPreviewAndTickedTheChecksComeFirst)
{
    Open({"a.txt", "b.txt"});
    SelectAllBut({});
    Numbered("1");
    host.OnModal = [this](TForm&) { ++previews; };
    Form1->btnGroupRenameClick(Form1->btnGroupRename);
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(dir.Names(), (Names{"p1.txt", "p2.txt"}));

    Tick();
    TypeMasked(Form1->iStartSeqNumber, "     ");
    host.Expect("Please Input Start Seq. Number");
    Form1->btnGroupRenameClick(Form1->btnGroupRename);
    EXPECT_EQ(previews, 0);
}

// "&Rename" carries out the plan shown; what the disk changed meanwhile is reported.
TEST_F(PreviewTest, AFolderChangedWhileThePreviewIsShownIsReportedAsAnyRunReportsIt)
{
    Open({"a.txt", "b.txt"});
    Tick();
    SelectAllBut({});
    Numbered("1");
    whileShown = [this] { dir.AddFile("p2.txt", "new"); };
    host.Expect("Some files could not be renamed:\nb.txt -> p2.txt: " + taken);
    Run(&TPreviewForm::btnRename);
    EXPECT_EQ(rows,
              (std::vector<Row>{{"a.txt", "p1.txt", "", false}, {"b.txt", "p2.txt", "", false}}));
    EXPECT_EQ(dir.Read("p1.txt"), "a.txt");
    EXPECT_EQ(dir.Read("p2.txt"), "new");
    EXPECT_EQ(dir.Read("b.txt"), "b.txt");
}

} // namespace
