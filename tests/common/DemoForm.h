#pragma once
// A small window with one control of each kind, driven headless and through the Qt host by the
// tests. Every handler writes what it saw into log, so a test reads the order in which events
// ran.

#include <string>

#include "ui/ComCtrls.h"
#include "ui/ExtCtrls.h"
#include "ui/FileCtrl.h"
#include "ui/Forms.h"
#include "ui/ImgList.h"
#include "ui/Mask.h"
#include "ui/Menus.h"
#include "ui/StdCtrls.h"
#include "ui/UpDown.h"

class DemoForm : public TForm {
public:
    DemoForm();

    TMainMenu* menu;
    TMenuItem* fileMenu;
    TMenuItem* exitItem;
    TMenuItem* optionItem; // disabled, no entries
    TMenuItem* aboutItem;  // a command on the bar itself
    TImageList* images;
    TToolBar* toolBar;
    TToolButton* toolExit;
    TToolButton* toolGap;
    TToolButton* toolAbout;
    THeaderControl* header;
    TDriveComboBox* drives;
    TDirectoryListBox* folders;
    TFilterComboBox* filter;
    TFileListBox* files;
    TPopupMenu* popup;
    TMenuItem* deleteItem;
    TLabel* nameLabel;
    TEdit* edit;
    TMaskEdit* number;
    TUpDown* numberUpDown;
    TCheckBox* check;
    TRadioGroup* radio;
    TButton* button;
    TLabel* link;
    TPanel* panel;
    TShape* shape;
    TBevel* bevel;
    TImage* image;
    TPageControl* pages;
    TTabSheet* pageOne;
    TTabSheet* pageTwo;
    TEdit* pageEdit;
    TStatusBar* statusBar;

    std::string log;
    bool swallowEnter = false; // the edit's OnKeyPress sets Enter to 0
    bool mayClose = false;     // what OnCloseQuery answers

private:
    void logEvents(TWinControl* c);
};
