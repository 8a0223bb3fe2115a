#pragma once
// The main window: the file browser on the left, the "Single" and "Group" pages on the right.

#include <cstdint>
#include <string>
#include <vector>

#include "forms/preview.h"
#include "journal/Journal.h"
#include "plan/Plan.h"
#include "platform/Translate.h"
#include "ui/ComCtrls.h"
#include "ui/ExtCtrls.h"
#include "ui/FileCtrl.h"
#include "ui/Forms.h"
#include "ui/ImgList.h"
#include "ui/Mask.h"
#include "ui/Menus.h"
#include "ui/StdCtrls.h"
#include "ui/UpDown.h"

// What Enter does after a rename, as rgAutoNext's items list the modes: stay (Manual), go on
// to the other field and then the next file (Auto Next), go over both fields twice before the
// next file (Dbl Check), go back to the name field without moving on (Recycle).
enum TAutoNextMode { anManual, anAutoNext, anDblCheck, anRecycle };

class TForm1 : public TForm {
    QUORVIX_TR_FUNCTIONS(TForm1)
public:
    TForm1();

    // Frame: menu bar, toolbar, pages, status bar.
    TMainMenu* MainMenuEng;
    TMenuItem* MenuItem1;           // "&File"
    TMenuItem* MenuItem3;           // "E&xit"
    TMenuItem* Option1;             // "Option"
    TMenuItem* PreviewGroupRename1; // "&Preview Group Rename": a group run shows its plan first
    TMenuItem* MenuItem4;           // "&About"
    TImageList* ImageList1;
    TToolBar* ToolBar1;
    TToolButton* ToolButton1;
    TToolButton* ToolButton2;
    TToolButton* cmdActiveSingle;
    TToolButton* cmdActiveGroup;
    TToolButton* ToolButton3;
    TToolButton* ToolButton4;
    TPageControl* PageControl1;
    TTabSheet* Single;
    TTabSheet* Group;
    TShape* Shape3;
    TStatusBar* StatusBar1;

    // File browser.
    THeaderControl* HeaderControl1;
    TButton* Button10;
    TDriveComboBox* DriveComboBox1;
    TDirectoryListBox* DirectoryListBox1;
    TFilterComboBox* FilterComboBox1;
    TFileListBox* FileListBox1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Delete1;
    TMenuItem* UndoLastRename1; // "&Undo Last Rename"
    TButton* Button9;
    TLabel* Label22;
    TEdit* Edit1;
    TLabel* Label5;
    TLabel* Label3;
    TButton* Button2;
    TButton* Button3;
    TCheckBox* CheckBox1;

    // Single-file rename.
    TEdit* FileNameEdit;
    TEdit* FileExtEdit;
    TCheckBox* cbFileNameEdit;
    TCheckBox* cbFileExtEdit;
    TRadioGroup* FileNameCase;
    TRadioGroup* FileExtCase;
    TBitBtn* BitBtn3;

    // Keyboard flow and file navigation.
    TRadioGroup* rgAutoNext;
    TBitBtn* btnPrev;
    TBitBtn* btnNext;

    // Group rename.
    TCheckBox* cbChgGroupFn;
    TEdit* sAddinFront;
    TCheckBox* cbKeepOriName;
    TEdit* sAddinBack;
    TMaskEdit* iStartSeqNumber;
    TEdit* sAddinSeqBack;
    TCheckBox* cbLeading0;
    TMaskEdit* iSeqLen;
    TCheckBox* cbChgGroupExt;
    TEdit* sChgGroupExt;
    TButton* btnGroupRename;
    TButton* Button6;
    TPanel* Panel1;
    TShape* Shape1;
    TShape* Shape2;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;
    TLabel* Label15;
    TLabel* Label16;
    TLabel* Label17;
    TLabel* Label18;
    TLabel* Label19;
    TLabel* Label20;

    // Date and time fields.
    TButton* btnGetLocalDT; // "Current Time"
    TEdit* AdjYear;
    TUpDown* YearUpDown;
    TEdit* AdjMonth;
    TUpDown* MonthUpDown;
    TEdit* AdjDay;
    TUpDown* DayUpDown;
    TEdit* AdjHour;
    TUpDown* UpDown1;
    TEdit* AdjMin;
    TUpDown* UpDown2;
    TEdit* AdjSec;
    TUpDown* UpDown3;

    // File time read and touch.
    TButton* btnGetFileDT;
    TCheckBox* chkAutoFileTime; // lies on the left end of btnGetFileDT
    TButton* btnTouchFile;

    // Frame handlers.
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void mnuExitClickClick(TObject* Sender);
    void cmdActiveSingleClick(TObject* Sender);
    void cmdActiveGroupClick(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void mnuEngClickAbout(TObject* Sender);
    // The entry the window makes current and loads when it first shows, as a click on it
    // would (a file the program was started with); empty, or a name the list does not hold:
    // none.
    std::string StartEntry;

    // File browser handlers.
    void DirectoryListBox1Change(TObject* Sender);
    void ClickRefresh(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void ClickSelAll(TObject* Sender);
    void ClickSelNone(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void FileListBox1DblClick(TObject* Sender);
    void HeaderControl1SectionTrack(TObject* Sender, THeaderSection* Section, int Width,
                                    TSectionTrackState State);

    // Undo handlers: the file list's pop-up entry.
    void PopupMenu1Popup(TObject* Sender);
    void mnuUndoLastRenameClick(TObject* Sender);

    // Single-file rename handlers.
    void FileListBox1Change(TObject* Sender);
    void FileNameExtEditExit(TObject* Sender);
    void FileNameCaseClick(TObject* Sender);
    void FileExtCaseClick(TObject* Sender);
    void cbFileNameEditClick(TObject* Sender);
    void FileNameEditEnter(TObject* Sender);

    // Keyboard flow handlers.
    void FileNameEditKeyPress(TObject* Sender, char& Key);
    void btnPrevNextClick(TObject* Sender);

    // Group rename handlers.
    void btnGroupRenameClick(TObject* Sender);
    void cbChgGroupFnClick(TObject* Sender);
    void cbKeepOriNameClick(TObject* Sender);
    void cbLeading0Click(TObject* Sender);
    void cbChgGroupExtClick(TObject* Sender);

    // Date and time handlers.
    void AdjMonthChange(TObject* Sender);
    void AdjYearChange(TObject* Sender);
    void btnGetLocalDTClick(TObject* Sender);

    // File time handlers.
    void btnGetFileDTClick(TObject* Sender);
    void btnTouchFileClick(TObject* Sender);

    // Read by tests: which rename field was entered last, and the name the next rename moves.
    std::uint8_t ActiveEdit() const { return iActiveEdit; }
    bool DblCheckDone() const { return bDblCheckDone != 0; }
    const std::string& OriFileName() const { return sOriFileName; }
    const std::string& OriFileExt() const { return sOriFileExt; }
    const std::string& OriDiskName() const { return sOriDiskName; }
    // The preview of the group run, once one was shown.
    TPreviewForm* Preview() const { return previewForm_; }

    // The Group page's run as the page's settings and the list's selection make it now; the
    // page's three checks come first (btnGroupRenameClick).
    TPlan PlanGroupPage(TDiskCheck check = TDiskCheck::AsNeeded);
    // Carries out a plan of the Group page exactly as it stands: the moved entries show their
    // names on disk, the refused ones keep theirs and stay selected, and the failures are told
    // in one box, in list order.
    void CarryOutGroupPlan(TPlan& plan);

private:
    // Layout, one function per area, in the order of creation (z-order).
    void layoutFrame();
    void layoutBrowser();
    void layoutSingle();
    void layoutGroup();
    void layoutTime();
    void layoutFileTime();

    // The number of days of a month (1 to 12) of a year of the Gregorian calendar.
    int DaysInMonth(int year, int month);

    // Whether the last rename reached the disk; the keyboard flow stops after a failed one.
    bool renameFile();

    // Records a run of moves in the folder shown before its first move. A journal that
    // cannot be written says so once per session; the renames go on without it.
    bool openJournalRun(TJournalRun& run, const std::string& folder,
                        const std::vector<TPlannedMoveView>& moves);
    TJournalOpen journalOpener();
    bool journalFailureTold = false;
    // Shows the group run's plan; true when the user chose "&Rename".
    bool previewGroupRun(const TPlan& plan);
    TPreviewForm* previewForm_ = nullptr;
    // The keyboard flow goes on in field.
    void enterField(TEdit* field);

    std::uint8_t iActiveEdit = 0;
    std::uint8_t bDblCheckDone = 0;
    std::string sOriFileName;
    std::string sOriFileExt;
    // The loaded file's exact name on disk, which the next rename moves: "notes" and "notes."
    // are two files here, so the stored parts alone cannot name it.
    std::string sOriDiskName;
};

extern TForm1* Form1;
