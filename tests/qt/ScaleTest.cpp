// On screens scaled to 150 % and 200 % the toolbar's pictures and the window's icon are drawn
// from their twice-as-large drawings, not blown up from the small ones.

#include <gtest/gtest.h>

#include <cmath>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include "TestSupport.h"
#include "forms/about.h"
#include "forms/quorv1.h"
#include "ui/qt/QtHost.h"

namespace {

class ScaleTest : public ::testing::Test {
protected:
    ScaleTest()
    {
        Application = &app;
        app.SetHost(&host);
        app.CreateForm(Form1);
        Form1->Show();
        window = host.WindowOf(*Form1);
    }
    ~ScaleTest() override
    {
        app.SetHost(nullptr);
        Form1 = nullptr;
    }

    TempFolder folder;
    TApplication app;
    QtHost host;
    QWidget* window = nullptr;
};

QImage drawn(const QIcon& icon, QSize size, qreal scale)
{
    return icon.pixmap(size, scale).toImage().convertToFormat(QImage::Format_ARGB32);
}

// How far two pictures of one size lie apart: the mean difference of their channels.
double distance(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                   std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
        }
    return sum / (4.0 * a.width() * a.height());
}

// A drawing as a pixmap shows it.
QImage asShown(const char* resource)
{
    return QPixmap(resource).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(ScaleTest, ToolbarPicturesAndWindowIconComeFromTheirLargeDrawings)
{
    ASSERT_NE(window, nullptr);
    const struct {
        TToolButton* button;
        const char* twice;
    } buttons[] = {
        {Form1->ToolButton1, ":/images/switch@2x.png"},
        {Form1->cmdActiveSingle, ":/images/single@2x.png"},
        {Form1->cmdActiveGroup, ":/images/group@2x.png"},
        {Form1->ToolButton4, ":/images/about@2x.png"},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.twice);
        auto* tool = qobject_cast<QToolButton*>(QtHost::WidgetOf(*b.button));
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(tool->iconSize(), QSize(32, 32));
        const QImage large = asShown(b.twice);
        ASSERT_EQ(large.size(), QSize(64, 64));
        EXPECT_EQ(drawn(tool->icon(), tool->iconSize(), 2.0), large);
        // 150 %: the large drawing narrowed to 48 pixels, not the small one widened.
        const QImage at150 = drawn(tool->icon(), tool->iconSize(), 1.5);
        const QImage narrowed =
            large.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage widened = drawn(tool->icon(), tool->iconSize(), 1.0)
                                   .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(distance(at150, narrowed), 2.0);
        EXPECT_GT(distance(at150, widened), distance(at150, narrowed));
    }
    EXPECT_EQ(drawn(window->windowIcon(), QSize(32, 32), 2.0), asShown(":/images/quorvix@2x.png"));
}

// The About window's picture: smooth at its own size (no chequer of light and dark pixels, which
// a reader of the picture sees as a dither), and at 150 % and 200 % drawn from its large drawing.
TEST(AboutPicture, IsSmoothAndComesFromItsLargeDrawingWhenScaled)
{
    const QImage small = asShown(":/images/aboutbox.png");
    ASSERT_EQ(small.size(), QSize(40, 40));
    int chequers = 0;
    const auto grey = [&](int x, int y) { return qGray(small.pixel(x, y)); };
    for (int y = 0; y + 1 < small.height(); ++y)
        for (int x = 0; x + 1 < small.width(); ++x) {
            const int a = grey(x, y), b = grey(x + 1, y), c = grey(x, y + 1),
                      d = grey(x + 1, y + 1);
            if (std::abs(a - d) < 16 && std::abs(b - c) < 16 && std::abs(a - b) > 48)
                ++chequers;
        }
    EXPECT_EQ(chequers, 0);

    TempFolder folder;
    TApplication app;
    Application = &app;
    QtHost host;
    app.SetHost(&host);
    app.CreateForm(AboutBox);
    AboutBox->Show();
    QWidget* picture = QtHost::WidgetOf(*AboutBox->Image1);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->size(), QSize(40, 40));
    const QImage large = asShown(":/images/aboutbox@2x.png");
    for (const qreal scale : {1.5, 2.0}) {
        SCOPED_TRACE(scale);
        const int side = int(40 * scale);
        QImage shown(side, side, QImage::Format_ARGB32);
        shown.fill(Qt::transparent);
        shown.setDevicePixelRatio(scale);
        picture->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags()); // the picture alone
        shown.setDevicePixelRatio(1.0);
        const QImage narrowed =
            large.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage widened =
            small.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_LT(distance(shown, narrowed), 4.0);
        EXPECT_GT(distance(shown, widened), distance(shown, narrowed));
    }
    AboutBox->Hide();
    app.SetHost(nullptr);
    AboutBox = nullptr;
}

} // namespace
