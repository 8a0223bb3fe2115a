#include "app/StartUp.h"

#include "forms/about.h"
#include "forms/quorv1.h"
#include "forms/splash.h"
#include "journal/Journal.h"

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

void TJournalUpkeep::Start()
{
    if (started_)
        return;
    started_ = true;
    try {
        thread_ = std::thread([] { TJournal().Compact(); });
    } catch (const std::system_error&) {
        // No thread to be had: the journal keeps its older runs until the next start.
    }
}

TJournalUpkeep::~TJournalUpkeep()
{
    if (thread_.joinable())
        thread_.join();
}
