// The windows in German and French: the program started under LANGUAGE=de speaks German in
// its windows and boxes, and no text of any window is left in English in either language.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>

#include "MainWindowQtFixture.h"
#include "RightClick.h"
#include "TestSupport.h"
#include "app/StartUp.h"
#include "forms/about.h"
#include "forms/preview.h"
#include "forms/quorv1.h"
#include "forms/splash.h"
#include "platform/Translate.h"
#include "ui/FileCtrl.h"
#include "ui/qt/QtHost.h"
#include "ui/qt/QtText.h"

namespace {

// The locale variables of a German desktop while it lives, read as the program reads them at
// its start; English again afterwards.
class GermanDesktop {
public:
    GermanDesktop()
    {
        // The variable has to be set before loadTranslation runs, as that call picks the language.
        // Its answer is kept so that a test can first make sure German was really found.
        qputenv("LANGUAGE", "de");
        language = l10n::loadTranslation();
    }
    ~GermanDesktop()
    {
        qunsetenv("LANGUAGE");
        l10n::loadTranslation({});
    }
    std::string language;
};

// The order of the bases matters: GermanDesktop is built first, so the translation is in place
// when the fixture makes its windows, and it is destroyed last, after they are gone.
class GermanWindowTest : public GermanDesktop, public MainWindowQtFixture {};

// Brings a widget's text into the string type the controls' captions have, so both can be compared
// with the same literals.
std::string text(const QString& s)
{
    return qtext::fromQt(s);
}

TEST_F(GermanWindowTest, TheProgramStartedUnderLanguageDeShowsItsWindowsAndBoxesInGerman)
{
    // Stops here if the translation did not load; otherwise each comparison below would fail for
    // that one reason.
    ASSERT_EQ(language, "de");
    EXPECT_EQ(Form1->Caption(), "Quorvix - Betaversion");
    EXPECT_EQ(Form1->Single->Caption(), "Einzeln");
    EXPECT_EQ(Form1->MenuItem1->Caption(), "&Datei");
    EXPECT_EQ(text(window->windowTitle()), "Quorvix - Betaversion");
    const QTabBar* tabs = widgetOf(Form1->PageControl1)->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(text(tabs->tabText(0)), "Einzeln");
    EXPECT_EQ(text(tabs->tabText(1)), "Gruppe");
    EXPECT_EQ(text(static_cast<QAbstractButton*>(widgetOf(Form1->btnTouchFile))->text()),
              "Zeit setzen");

    // A rename, then its undo from the pop-up menu: the question counts the files in German,
    // with the folder's name as it is, and the box's buttons are German too.
    clickEntry(1);
    // Entry 1 is "berry.txt". The field takes the name without its suffix, and the Tab that leaves
    // it carries the rename out, giving "blue berry.txt".
    tabTo(Form1->FileNameEdit);
    type("blue berry");
    key(Qt::Key_Tab);
    ASSERT_EQ(folder.Names(),
              (std::vector<std::string>{"apple.txt", "blue berry.txt", "cherry.txt"}));
    QString question, yes, no, title;
    // Must be in place before the menu opens: choosing the entry brings up the question, and the
    // test goes on only once it is answered. The texts are copied out first and Yes is clicked
    // last, since the click closes the box.
    onEveryBox([&](QMessageBox* box) {
        question = box->text();
        title = box->windowTitle();
        yes = box->button(QMessageBox::Yes)->text();
        no = box->button(QMessageBox::No)->text();
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    QStringList entries;
    rightClick(viewOf(Form1->FileListBox1)->viewport(), [&](QMenu* menu) {
        for (QAction* a : menu->actions())
            entries << a->text();
        // One Down is enough to reach the second entry, because the greyed first one is passed
        // over; Return then chooses it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_EQ(entries, (QStringList{"&Löschen", "Letzte Umbenennung &zurücknehmen"}));
    EXPECT_EQ(text(question),
              "Die letzte Umbenennung von 1 Datei in " + folder.Path() + " zurücknehmen?");
    EXPECT_EQ(text(title), "Bestätigen");
    EXPECT_EQ(text(yes), "&Ja");
    EXPECT_EQ(text(no), "&Nein");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"apple.txt", "berry.txt", "cherry.txt"}));
}

TEST(TranslationStartUp, TheSplashAndTheAboutWindowOfTheStartedProgramAreGerman)
{
    // Declared first, so German is loaded before CreateWindows makes the forms and is dropped only
    // after the application and the host are gone.
    const GermanDesktop german;
    TempFolder folder;
    TApplication app;
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    CreateWindows(app);
    EXPECT_EQ(SplashForm->Label1->Caption(), "Lädt...");
    EXPECT_EQ(text(static_cast<QLabel*>(QtHost::WidgetOf(*SplashForm->Label1))->text()), "Lädt...");
    EXPECT_EQ(AboutBox->Caption(), "Über");
    EXPECT_EQ(AboutBox->Label2->Caption(), "Version");
    // Addresses and names are the same in every language.
    EXPECT_EQ(AboutBox->lblURLmail->Caption(), "mailto:support@talvenor.example");
    // The host is a local declared after the application and so is destroyed before it; detaching
    // it keeps the application from holding a dead host. The global form pointers are cleared so
    // that the next test does not meet this one's forms through them.
    app.SetHost(nullptr);
    SplashForm = nullptr;
    Form1 = nullptr;
    AboutBox = nullptr;
}

// Every text the windows show or tell a screen reader, by the control it belongs to.
using Texts = std::map<std::string, std::string>;

// Gathers texts under keys made of control names, part numbers and positions, never of the shown
// text itself. The same window therefore gives the same keys in two languages, and the texts can
// be compared pair by pair.
class TextCollector {
public:
    explicit TextCollector(const QtHost& host) : host_(host) {}
    Texts texts;

    void collect(const TForm& form)
    {
        // The full set is needed before the second pass: findChildren goes down through all
        // levels, and without the set a button inside a group box would be listed both as itself
        // and as a part of the box.
        std::set<const QWidget*> controls;
        for (const TControl* c : form.AllControls())
            if (const QWidget* w = QtHost::WidgetOf(*c))
                controls.insert(w);
        put(form.Name + " title", host_.WindowOf(form)->windowTitle());
        for (const TControl* c : form.AllControls()) {
            const QWidget* w = QtHost::WidgetOf(*c);
            if (!w)
                continue;
            // The drives and the lists hold what is on disk, not texts of ours.
            const bool data = dynamic_cast<const TDriveComboBox*>(c) ||
                              dynamic_cast<const TFileListBox*>(c) ||
                              dynamic_cast<const TDirectoryListBox*>(c);
            widget(c->Name, w, data);
            // Counts just the parts that are not controls themselves, such as the tab bar inside a
            // page control. The numbers match between two runs as long as the widgets are built in
            // the same order.
            int i = 0;
            for (const QWidget* part : w->findChildren<QWidget*>())
                if (!controls.count(part))
                    widget(c->Name + "/" + std::to_string(i++), part, data);
        }
    }

    // Walks the menu's items rather than widgets, so a menu need not be open. The item passed in
    // is not recorded, only what lies below it: an entry A with a sub-entry B gives the keys
    // "path/A" and "path/A/B".
    void menu(const std::string& path, const TMenuItem& item)
    {
        for (int i = 0; i < item.Count(); ++i) {
            const TMenuItem* sub = item.Items(i);
            put(path + "/" + sub->Name, qtext::toQt(sub->Caption()));
            menu(path + "/" + sub->Name, *sub);
        }
    }

private:
    const QtHost& host_;

    void put(const std::string& key, const QString& value)
    {
        // Blank texts get no key, so a text that turns blank in translation shows up as missing
        // when the languages are compared.
        if (!value.trimmed().isEmpty())
            texts[key] = text(value);
    }

    void widget(const std::string& key, const QWidget* w, bool data)
    {
        // Taken before the data check, because the tooltip and the spoken name of a drive or file
        // list are the program's own texts even though its entries are not.
        put(key + " tooltip", w->toolTip());
        put(key + " spoken", w->accessibleName());
        if (data)
            return;
        if (auto* l = qobject_cast<const QLabel*>(w))
            put(key, l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            put(key, b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w))
            put(key, g->title());
        if (auto* t = qobject_cast<const QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i)
                put(key + " tab " + std::to_string(i), t->tabText(i));
        if (auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                put(key + " item " + std::to_string(i), c->itemText(i));
        if (auto* h = qobject_cast<const QHeaderView*>(w); h && h->orientation() == Qt::Horizontal)
            for (int i = 0; i < h->count(); ++i)
                put(key + " column " + std::to_string(i),
                    h->model()->headerData(i, Qt::Horizontal).toString());
        // The content of the field is left out; only the hint shown while it is empty is a text to
        // translate.
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            put(key + " placeholder", e->placeholderText());
    }
};

// The windows made and shown in a language ("" for English), every page shown once.
Texts windowTextsIn(const std::string& language)
{
    // Comes before any form is created, so that the forms are made in this language.
    l10n::loadTranslation({language});
    TempFolder folder;
    folder.AddFile("a.txt");
    TApplication app;
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    app.CreateForm(SplashForm);
    app.CreateForm(Form1);
    app.CreateForm(AboutBox);
    // A local pointer, unlike the three global forms, so it needs no clearing at the end.
    TPreviewForm* preview = nullptr;
    app.CreateForm(preview);
    TextCollector collector(host);
    // Copies the pointers, so it can be filled only after the CreateForm calls have set them.
    const std::vector<TForm*> forms = {SplashForm, AboutBox, Form1, preview};
    for (TForm* form : forms) {
        form->Show();
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function
        // returning Texts does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(*form))) << form->Name;
    }
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    // Gives the summary a text made at run time so that its wording is compared too. The numbers
    // are the same for each language, so only the words can differ.
    preview->lblSummary->SetCaption(TPreviewForm::SummaryText(3, 1));
    for (TForm* form : forms)
        collector.collect(*form);
    // Menu entries are not among the controls that collect goes through, so both menus are added
    // separately.
    collector.menu("MainMenuEng", Form1->MainMenuEng->Items());
    collector.menu("PopupMenu1", Form1->PopupMenu1->Items());
    app.SetHost(nullptr);
    SplashForm = nullptr;
    Form1 = nullptr;
    AboutBox = nullptr;
    l10n::loadTranslation({});
    // The texts are copied into the result before the collector, the host and the application are
    // destroyed.
    return collector.texts;
}

class TranslationTest : public ::testing::TestWithParam<const char*> {};

// The words a language writes as English does, and the texts that are the same in every
// language (names, addresses, the version).
const std::set<std::string> sameInEveryLanguage = {
    "Quorvix",
    "1.0.3",
    "Talvenor Soft",
    "Copyright \xC2\xA9 2026 Talvenor Soft",
    "mailto:support@talvenor.example",
    "https://www.talvenor.example/",
    "OK",
    "Version",
    "Normal",
    "Minute",
};
// Each language given to the test needs an entry here, even an empty one, because the lookup with
// at throws for an unknown key. Texts must match whole, including the space at the end of "WWW: ".
const std::map<std::string, std::set<std::string>> sameAsEnglish = {
    {"de", {"Filter", "Suffix", "E-Mail:", "WWW: ", "Name"}},
    {"fr", {"Pages", "Extension"}},
};

TEST_P(TranslationTest, NoTextOfTheWindowsIsLeftInEnglish)
{
    const std::string language = GetParam();
    const Texts english = windowTextsIn("");
    const Texts translated = windowTextsIn(language);
    // Guards against an empty or nearly empty collection, which would let the loop below pass
    // without checking anything.
    ASSERT_GT(english.size(), 80u);
    // Catches keys that exist only in the translated run, which the loop over the English ones
    // cannot see. It is not fatal, so the loop still names what is missing.
    EXPECT_EQ(english.size(), translated.size());
    const std::set<std::string>& same = sameAsEnglish.at(language);
    for (const auto& [key, englishText] : english) {
        const auto it = translated.find(key);
        if (it == translated.end()) {
            ADD_FAILURE() << key << " \"" << englishText << "\" is missing in " << language;
            continue;
        }
        // A count is a number in every language.
        const bool number = englishText.find_first_not_of("0123456789") == std::string::npos;
        // "12" passes as a number, but "1.0.3" does not because of its dots and has to stand in
        // the common set. "Filter" left unchanged is accepted for "de" and reported for "fr".
        if (it->second == englishText && !number && !sameInEveryLanguage.count(englishText) &&
            !same.count(englishText))
            ADD_FAILURE() << key << " \"" << englishText << "\" is not translated";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslationTest, ::testing::Values("de", "fr"));

} // namespace
