#pragma once
// The About window: the program's name and version, the maker's copyright line, and its mail
// and web addresses as links.

#include "platform/Translate.h"
#include "ui/ExtCtrls.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"

class TAboutBox : public TForm {
    QUORVIX_TR_FUNCTIONS(TAboutBox)
public:
    TAboutBox();

    TPanel* Panel1;
    TImage* Image1;
    TLabel* Label1; // "Quorvix"
    TLabel* Label2; // "Version"
    TLabel* lblVer;
    TLabel* Label3; // copyright
    TLabel* Label4; // "E-Mail:"
    TLabel* lblURLmail;
    TLabel* Label5; // "WWW: "
    TLabel* lblURLhttp;
    TButton* OKButton;

    void FormCreate(TObject* Sender);
    void OKButtonClick(TObject* Sender);
    void lblURLmailClick(TObject* Sender);
    void lblURLhttpClick(TObject* Sender);
};

extern TAboutBox* AboutBox;
