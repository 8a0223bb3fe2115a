#pragma once
// The splash window: the maker's name and "Loading..." while the program starts.

#include "platform/Translate.h"
#include "ui/ExtCtrls.h"
#include "ui/Forms.h"
#include "ui/StdCtrls.h"

class TSplashForm : public TForm {
    QUORVIX_TR_FUNCTIONS(TSplashForm)
public:
    TSplashForm();

    TPanel* Panel1;
    TImage* Image1;
    TLabel* Label3; // the maker's name
    TBevel* Bevel1;
    TLabel* Label1; // "Loading..."
};

extern TSplashForm* SplashForm;
