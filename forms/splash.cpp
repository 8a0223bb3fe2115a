// The splash window's layout. It has no handlers: the main window hides it when it shows.

#include "forms/splash.h"

// Builds a small borderless window in its constructor: one panel fills it, and the picture, the
// maker's name, a thin line and the loading text sit on that panel from top to bottom.
TSplashForm* SplashForm = nullptr;

TSplashForm::TSplashForm()
{
    Name = "SplashForm";
    BorderStyle = TBorderStyle::bsNone;
    StayOnTop = true;
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 168, 178);
    SetClientSize(168, 178);
    TFont font;
    font.Height = 11;
    SetFont(font);

    Panel1 = new TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(0, 0, 168, 178);
    Panel1->SetAlign(TAlign::alClient);
    Panel1->SetColor(clSilver);
    Panel1->SetBevelInner(TBevelCut::bvLowered);
    Panel1->SetFont(font);

    Image1 = new TImage(Panel1);
    Image1->Name = "Image1";
    // Centred to within a pixel: 40 + 87 leaves 41 of the 168 on the right, and 11 + 113 ends at
    // 124, just above the label at 125.
    Image1->SetBounds(40, 11, 87, 113);
    Image1->SetPicture(":/images/splash.png");

    Label3 = new TLabel(Panel1);
    Label3->Name = "Label3";
    // Keeps the label at its full 92 width, so that centring has room to act.
    Label3->SetAutoSize(false);
    Label3->SetBounds(40, 125, 92, 19);
    Label3->SetAlignment(TAlignment::taCenter);
    Label3->SetCaption("Talvenor Soft");
    TFont maker;
    maker.Name = "Times New Roman";
    maker.Height = 16;
    maker.Italic = true;
    maker.Color = clBlack;
    Label3->SetFont(maker);

    Bevel1 = new TBevel(Panel1);
    Bevel1->Name = "Bevel1";
    Bevel1->SetBounds(10, 150, 147, 2);
    Bevel1->SetShape(TBevelShape::bsTopLine);
    Bevel1->SetStyle(TBevelStyle::bsRaised);

    Label1 = new TLabel(Panel1);
    Label1->Name = "Label1";
    Label1->SetBounds(60, 158, 53, 13);
    // Translated, unlike the maker's name, which stays the same in every language.
    Label1->SetCaption(tr("Loading..."));
    Label1->SetFont(font);
}
