/*
 * Creates the windows in order, repainting the splash before the other two are made.
 */
#include "app/StartUp.h"

#include "forms/about.h"
#include "forms/quorv1.h"
#include "forms/splash.h"

void CreateWindows(TApplication& app)
{
    app.CreateOwnedForm(SplashForm);
    SplashForm->Show();
    SplashForm->Repaint();
    app.Initialize();
    app.CreateForm(Form1);
    app.CreateForm(AboutBox);
}
