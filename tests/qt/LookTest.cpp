// The windows keep their own light colours on a desktop with a dark theme: every control's
// text stands out from what it is drawn on. A button's smaller indicator looks as Qt's own
// style sheet of that size draws it.

#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>

#include "TestSupport.h"
#include "forms/quorv1.h"
#include "ui/qt/QtHost.h"
#include "ui/qt/QtLook.h"

namespace {

// A dark desktop theme's palette, in force before the program makes its windows.
struct DarkDesktop {
    // The two-colour palette constructor derives the other roles from a button and a window
    // colour. The text roles and Base are then set outright, so light text (230) on a dark field
    // (30) is certain.
    DarkDesktop()
    {
        QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(r, QColor(230, 230, 230));
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        QApplication::setPalette(dark);
    }
    // The palette that was there before is not put back: the fixed one stays in force for the
    // tests that follow. As the fixture's first member this is destroyed last, after the host and
    // the application.
    ~DarkDesktop() { qlook::useFixedPalette(); }
};

class LookTest : public ::testing::Test {
protected:
    // The file exists and the host is set before the form is created, and the window is looked up
    // after Show. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
    // constructor; a null window fails without being waited for.
    LookTest()
    {
        folder.AddFile("a.txt");
        Application = &app;
        app.SetHost(&host);
        app.CreateForm(Form1);
        Form1->Show();
        window = host.WindowOf(*Form1);
        EXPECT_TRUE(window && QTest::qWaitForWindowExposed(window));
    }
    // This body runs before the members are destroyed, so app has let go of host by the time host
    // goes, which is ahead of app. Form1 is a global that outlives the fixture, so it is cleared
    // for the next test.
    ~LookTest() override
    {
        app.SetHost(nullptr);
        Form1 = nullptr;
    }

    DarkDesktop desktop; // first: the theme is there before the program starts
    TempFolder folder;
    TApplication app;
    QtHost host;
    QWidget* window = nullptr;
};

// qobject_cast matches subclasses too, so QAbstractButton covers push buttons, check boxes and
// radio buttons alike. Plain containers fall through and are not measured.
bool showsText(const QWidget& w)
{
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w) ||
           qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QAbstractItemView*>(&w) ||
           qobject_cast<const QComboBox*>(&w) || qobject_cast<const QGroupBox*>(&w) ||
           qobject_cast<const QTabBar*>(&w) || qobject_cast<const QMenuBar*>(&w);
}

// Fields and lists draw their text on their base, everything else on its background role.
std::pair<QColor, QColor> textAndGround(const QWidget& w)
{
    const QPalette& p = w.palette();
    if (qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
        qobject_cast<const QComboBox*>(&w))
        return {p.color(QPalette::Text), p.color(QPalette::Base)};
    // A widget without a background role of its own takes its parent's, and its foreground role
    // then follows from that one.
    return {p.color(w.foregroundRole()), p.color(w.backgroundRole())};
}

TEST_F(LookTest, UnderADarkThemeEveryControlKeepsDarkTextOnLightFaces)
{
    EXPECT_EQ(window->palette().color(QPalette::Window),
              qlook::fixedPalette().color(QPalette::Window));
    // The first pass looks at the page the window opens with, the second at the Group page. The
    // children are searched for again after the click, since that page's widgets may not exist
    // before it.
    for (bool groupPage : {false, true}) {
        if (groupPage)
            Form1->cmdActiveGroupClick(Form1->cmdActiveGroup);
        int looked = 0;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // Controls on the hidden page are left out by asking for visibility relative to the
            // window. Disabled ones draw with their own colour group, to which the contrast limit
            // below is not applied.
            if (!w->isVisibleTo(window) || !w->isEnabled() || !showsText(*w))
                continue;
            ++looked;
            const auto [text, ground] = textAndGround(*w);
            // The difference is signed, so light text on a dark ground fails as well as weak
            // contrast: black on 240 gives 240, while the dark theme's 230 on 30 gives -200.
            EXPECT_GE(ground.lightness() - text.lightness(), 90)
                << qPrintable(w->objectName()) << " " << w->metaObject()->className() << ": text "
                << qPrintable(text.name()) << " on " << qPrintable(ground.name());
        }
        // Guards against a search that finds next to nothing, which would let the loop pass
        // without checking much. The count starts afresh for each page.
        EXPECT_GT(looked, 30);
    }
}

struct IndicatorCase {
    bool radio;
    // Width and height are the whole button's; size is the side of its square indicator, in
    // pixels.
    int width, height, size;
    const char* text;
    bool rightToLeft;
    // A default QColor is invalid and stands for no colour of its own; the test asks isValid().
    QColor color; // the box's own colour, which fills its square too
};

std::unique_ptr<QAbstractButton> indicatorButton(const IndicatorCase& c, QWidget& parent)
{
    std::unique_ptr<QAbstractButton> b;
    if (c.radio)
        b = std::make_unique<QRadioButton>(QString::fromLatin1(c.text), &parent);
    else
        b = std::make_unique<QCheckBox>(QString::fromLatin1(c.text), &parent);
    b->setGeometry(0, 0, c.width, c.height);
    // Radio buttons under one parent exclude each other by default. The two compared here are
    // siblings, so checking one would otherwise uncheck the other.
    b->setAutoExclusive(false);
    return b;
}

// The button drawn as it paints itself, in a state.
QImage drawn(const QAbstractButton& b, QStyle::State state, bool radio)
{
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = b.text();
    // initFrom sets State_Enabled for an enabled widget. It is taken out first, so a state passed
    // without it is drawn as disabled.
    opt.state = (opt.state & ~QStyle::State_Enabled) | state;
    QImage image(b.size(), QImage::Format_ARGB32_Premultiplied);
    // What the widget fills before it draws itself.
    image.fill(b.autoFillBackground() ? b.palette().color(b.backgroundRole()) : Qt::transparent);
    QPainter p(&image);
    // The widget is passed along because a style sheet's rules are looked up through it, not
    // through the option.
    b.style()->drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, &opt, &p, &b);
    return image;
}

TEST(IndicatorSize, LooksAndMeasuresAsTheStyleSheetOfThatSize)
{
    const QColor cyan(212, 255, 255);
    // The boxes are tight on purpose for the comparison: a 9 px indicator in a button 10 px wide,
    // or 6 px in one 8 px high, shows up differences in rounding and clipping.
    const IndicatorCase cases[] = {
        {true, 62, 8, 6, "UPPER", false, {}},          {true, 62, 11, 9, "lower", false, {}},
        {true, 40, 15, 9, "A long caption", true, {}}, {true, 62, 13, 11, "", false, {}},
        {false, 10, 17, 9, "", false, cyan},           {false, 10, 17, 9, "", false, {}},
        {false, 60, 17, 6, "Text", false, {}},         {false, 60, 17, 11, "Text", true, cyan},
    };
    using S = QStyle;
    for (const IndicatorCase& c : cases) {
        SCOPED_TRACE(std::string(c.radio ? "radio " : "check ") + c.text + " " +
                     std::to_string(c.size));
        // On a parent of other colours and another face, which a style sheet keeps from them.
        QWidget parent;
        QPalette colors = parent.palette();
        colors.setColor(QPalette::Window, QColor(200, 220, 240));
        colors.setColor(QPalette::WindowText, Qt::red);
        parent.setPalette(colors);
        QFont face = parent.font();
        face.setPixelSize(15);
        parent.setFont(face);
        parent.setLayoutDirection(c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        // The reference and the button under test share parent, geometry and text. Both are
        // declared after the parent, so they are deleted before it and it never deletes them
        // itself.
        const auto sheet = indicatorButton(c, parent);
        const auto ours = indicatorButton(c, parent);
        const QString kind = c.radio ? "QRadioButton" : "QCheckBox";
        // The size fills both %2 places: a radio case of 6 gives "QRadioButton::indicator { width:
        // 6px; height: 6px; }".
        QString rules =
            QString("%1::indicator { width: %2px; height: %2px; }").arg(kind).arg(c.size);
        if (c.color.isValid()) {
            rules += QString(" %1 { background-color: %2; }").arg(kind, c.color.name());
            QPalette p = ours->palette();
            for (QPalette::ColorRole r :
                 {QPalette::Window, ours->backgroundRole(), QPalette::Base, QPalette::Button})
                p.setColor(r, c.color);
            ours->setPalette(p);
            // drawn() picks its fill by this flag, so it is set on both buttons; otherwise one
            // image would start transparent and the other coloured.
            ours->setAutoFillBackground(true);
            sheet->setAutoFillBackground(true);
        }
        sheet->setStyleSheet(rules);
        qlook::setIndicatorSize(*ours, c.size);
        parent.show();
        // Lets the pending show and style events run before anything is measured or grabbed.
        QApplication::processEvents();

        // One option, taken from our button, serves both styles, so a differing rectangle comes
        // from the style and not from its input.
        QStyleOptionButton opt;
        opt.initFrom(ours.get());
        opt.text = ours->text();
        const S::SubElement parts[] = {
            c.radio ? S::SE_RadioButtonIndicator : S::SE_CheckBoxIndicator,
            c.radio ? S::SE_RadioButtonContents : S::SE_CheckBoxContents,
            c.radio ? S::SE_RadioButtonFocusRect : S::SE_CheckBoxFocusRect,
            c.radio ? S::SE_RadioButtonClickRect : S::SE_CheckBoxClickRect,
        };
        for (S::SubElement part : parts)
            EXPECT_EQ(ours->style()->subElementRect(part, &opt, ours.get()),
                      sheet->style()->subElementRect(part, &opt, sheet.get()))
                << "part " << int(part);
        EXPECT_EQ(ours->palette().color(QPalette::WindowText),
                  sheet->palette().color(QPalette::WindowText));
        EXPECT_EQ(ours->font(), sheet->font());
        const auto shown = [](QWidget& w) {
            return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        };
        EXPECT_EQ(shown(*ours), shown(*sheet));
        // Some styles, Fusion among them, draw the focus frame only when the keyboard flag is set
        // as well.
        const S::State focus = S::State_HasFocus | S::State_KeyboardFocusChange;
        for (S::State state : {S::State_Enabled | S::State_Off, S::State_Enabled | S::State_On,
                               S::State_Off | S::State_None, S::State_On | S::State_None,
                               S::State_Enabled | S::State_On | focus,
                               S::State_Enabled | S::State_Sunken | S::State_Off | focus})
            EXPECT_EQ(drawn(*ours, state, c.radio), drawn(*sheet, state, c.radio))
                << "state " << int(state);
    }
}

TEST(IndicatorSize, TheStylesOwnIndicatorAgainTakesTheParentsColoursAndFaceAgain)
{
    QWidget parent;
    QRadioButton item("UPPER", &parent);
    qlook::setIndicatorSize(item, 9);
    // Shows that a style of its own was really in place; without this the return to the
    // application's style below would prove nothing.
    EXPECT_NE(item.style(), QApplication::style());
    qlook::setIndicatorSize(item, 0);
    EXPECT_EQ(item.style(), QApplication::style());
    // The parent changes after the reset, so red and 23 px can reach the item only by inheritance.
    // A colour or face still set on the item itself would hold them off.
    QPalette colors = parent.palette();
    colors.setColor(QPalette::WindowText, Qt::red);
    parent.setPalette(colors);
    QFont face = parent.font();
    face.setPixelSize(23);
    parent.setFont(face);
    EXPECT_EQ(item.palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(item.font().pixelSize(), 23);
}

} // namespace
