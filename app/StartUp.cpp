#include "app/StartUp.h"

#include "forms/about.h"
#include "forms/quorv1.h"
#include "forms/splash.h"

void CreateWindows(TApplication& app, const std::string& startEntry)
{
    app.CreateOwnedForm(SplashForm);
    SplashForm->Show();
    SplashForm->Repaint();
    app.Initialize();
    app.CreateForm(Form1);
    Form1->StartEntry = startEntry;
    app.CreateForm(AboutBox);
}
