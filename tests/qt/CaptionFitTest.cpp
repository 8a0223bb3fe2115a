// Every caption, label and tab text of the windows shows whole inside the box the layout gives
// its control, measured in the font the widget really draws with, in English and in every
// shipped language.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTest>

#include "TestSupport.h"
#include "forms/about.h"
#include "forms/quorv1.h"
#include "forms/splash.h"
#include "platform/Translate.h"
#include "ui/ComCtrls.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/qt/QtHost.h"
#include "ui/qt/QtText.h"

namespace {

// Measures the text of shown widgets against the space their style leaves for it, once per
// language the suite runs with. A test creates and shows a window, CaptionCheck walks its controls
// and gathers a Misfit where a text is too big, and the test reports them together at the end. A
// minimum count of measured texts keeps a walk that found nothing from passing. The last test
// paints a radio group without its children and looks for strokes where the items stand. The
// fixture loads the translation before a form is created.
struct Misfit {
    std::string control;
    std::string text;
    int needed;
    int room;
};

std::ostream& operator<<(std::ostream& os, const Misfit& m)
{
    return os << m.control << " \"" << m.text << "\" needs " << m.needed << " px, has " << m.room;
}

class CaptionCheck {
public:
    std::vector<Misfit> misfits;
    int measured = 0;

    // Sizes are in pixels, and a roomHeight of 0 leaves the height unchecked. An empty text is not
    // counted, so it cannot help a test reach its minimum.
    void fits(const TControl& c, const QWidget& w, const QString& text, int room,
              int roomHeight = 0)
    {
        if (text.isEmpty())
            return;
        ++measured;
        const QFontMetrics fm(w.font());
        // Each line on its own; a mnemonic's "&" takes no room.
        const QRect need = fm.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, text);
        // A text exactly as wide as its room passes: 60 in 60 fits, 61 does not. The record holds
        // widths even when the height was the misfit.
        if (need.width() > room || (roomHeight > 0 && need.height() > roomHeight))
            misfits.push_back({c.Name, qtext::fromQt(text), need.width(), room});
    }

    void check(const TForm& form)
    {
        for (const TControl* c : form.AllControls()) {
            const QWidget* w = QtHost::WidgetOf(*c);
            if (!w || !c->Visible())
                continue;
            const QStyle* style = w->style();
            if (auto* label = qobject_cast<const QLabel*>(w)) {
                // A label that sizes itself to its caption must still fit the layout's box.
                fits(*c, *w, label->text(), c->Width(), c->Height());
            } else if (auto* box = qobject_cast<const QCheckBox*>(w)) {
                fits(*c, *w, box->text(), contents(*box, QStyle::SE_CheckBoxContents));
            } else if (auto* button = qobject_cast<const QPushButton*>(w)) {
                int room = contents(*button, QStyle::SE_PushButtonContents);
                // The icon and a 4 px gap share the contents with the text: a 16 px icon takes 20
                // px off the room.
                if (!button->icon().isNull())
                    room -= button->iconSize().width() + 4;
                fits(*c, *w, button->text(), room);
            } else if (auto* group = qobject_cast<const QGroupBox*>(w)) {
                // The title stands in the frame's top edge, clear of its corners.
                fits(*c, *w, group->title(), group->width() - 16);
                for (const QRadioButton* item : group->findChildren<QRadioButton*>())
                    fits(*c, *item, item->text(), contents(*item, QStyle::SE_RadioButtonContents));
            }
            // findChild searches the whole subtree, so a container would also find the tab bar of
            // a page control inside it. The parent test leaves that bar to its own control.
            if (auto* tabs = w->findChild<QTabBar*>(); tabs && tabs->parentWidget() == w) {
                // A tab's rectangle includes the padding the style adds around the text, so that
                // comes off before comparing.
                const int frame = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
                for (int i = 0; i < tabs->count(); ++i)
                    fits(*c, *tabs, tabs->tabText(i), tabs->tabRect(i).width() - frame);
            }
        }
    }

private:
    static int contents(const QAbstractButton& b, QStyle::SubElement part)
    {
        QStyleOptionButton opt;
        opt.initFrom(&b);
        // initFrom fills in the general state, such as the rectangle and direction, but not the
        // button's text and icon.
        opt.text = b.text();
        opt.icon = b.icon();
        opt.iconSize = b.iconSize();
        return b.style()->subElementRect(part, &opt, &b).width();
    }
};

// The windows in the language of the test's name: English for "en".
class CaptionFitTest : public ::testing::TestWithParam<const char*> {
protected:
    // The expected result is the language itself for "de" and "fr" and empty for "en", so a
    // translation that does not load fails here instead of being measured in English.
    CaptionFitTest()
    {
        EXPECT_EQ(l10n::loadTranslation({GetParam()}),
                  GetParam() == std::string("en") ? "" : GetParam());
        Application = &app;
        app.SetHost(&host);
    }
    // This body runs before the members are destroyed, so the application lets go of the host
    // while both still exist. The translation is shared by the process and is reset for the next
    // test.
    ~CaptionFitTest() override
    {
        app.SetHost(nullptr);
        l10n::loadTranslation({});
    }

    // Members are destroyed in reverse order: the host, then the application, then the folder.
    TempFolder folder;
    TApplication app;
    QtHost host;
};

TEST_P(CaptionFitTest, EveryCaptionOfTheMainWindowShowsWhole)
{
    folder.AddFile("a.txt");
    app.CreateForm(Form1);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(*Form1)));
    CaptionCheck check;
    check.check(*Form1);
    Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
    check.check(*Form1);
    for (const Misfit& m : check.misfits)
        ADD_FAILURE() << m;
    EXPECT_GT(check.measured, 40);
    // The global pointer must not go on naming this test's window once the fixture is gone.
    Form1 = nullptr;
}

TEST_P(CaptionFitTest, EveryCaptionOfTheSplashAndTheAboutWindowShowsWhole)
{
    app.CreateForm(SplashForm);
    app.CreateForm(AboutBox);
    CaptionCheck check;
    for (TForm* form : {static_cast<TForm*>(SplashForm), static_cast<TForm*>(AboutBox)}) {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(*form))) << form->Name;
        check.check(*form);
        form->Hide();
    }
    for (const Misfit& m : check.misfits)
        ADD_FAILURE() << m;
    EXPECT_GE(check.measured, 8);
    SplashForm = nullptr;
    AboutBox = nullptr;
}

// A radio group draws its frame and title around its items, never across one: what the group
// itself paints (its children left out) is one plain colour wherever an item stands.
TEST_P(CaptionFitTest, EveryRadioGroupsFrameAndTitleLeaveItsItemsClear)
{
    folder.AddFile("a.txt");
    app.CreateForm(Form1);
    Form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.WindowOf(*Form1)));
    int groups = 0;
    for (const TControl* c : Form1->AllControls()) {
        auto* group = qobject_cast<QGroupBox*>(QtHost::WidgetOf(*c));
        // The control's own type decides, as the widget class alone does not prove that a
        // QGroupBox stands for a radio group.
        if (!group || !dynamic_cast<const TRadioGroup*>(c))
            continue;
        ++groups;
        QImage own(group->size(), QImage::Format_ARGB32);
        own.fill(Qt::transparent);
        // Giving only DrawWindowBackground replaces the default flags, which include DrawChildren;
        // otherwise the items would paint themselves into the image.
        group->render(&own, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        for (const QRadioButton* item : group->findChildren<QRadioButton*>()) {
            const QRect r = item->geometry() & own.rect();
            // The corner pixel is the reference. In an item of 80 by 17 px, a line through a lower
            // row counts 80 pixels; one through the top row becomes the reference, and the other
            // 16 rows count 1280.
            const QRgb plain = own.pixel(r.topLeft());
            int crossed = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    crossed += own.pixel(x, y) != plain;
            EXPECT_EQ(crossed, 0) << c->Name << " is drawn across its item \""
                                  << qPrintable(item->text()) << "\"";
        }
    }
    EXPECT_GE(groups, 3);
    Form1 = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Language, CaptionFitTest, ::testing::Values("en", "de", "fr"));

} // namespace
