// Our pictures as the windows show them, decoded when the program was built, are exactly the
// pictures of the resources: the same pixels, every one of them there.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include <string>

#include "resources/Pictures.h"
#include "ui/qt/QtLook.h"

namespace {

TEST(PicturesTest, EveryResourcePictureIsBuiltInWithItsPixels)
{
    QSet<QString> builtIn;
    for (const resources::Picture& p : resources::pictures()) {
        SCOPED_TRACE(p.path);
        builtIn.insert(QString::fromLatin1(p.path));
        const QImage decoded = QImage(QString::fromLatin1(p.path));
        ASSERT_FALSE(decoded.isNull());
        const QImage expected = decoded.convertToFormat(
            p.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        const QImage shown = qlook::pixmap(p.path).toImage().convertToFormat(expected.format());
        EXPECT_EQ(shown, expected);
    }
    const QStringList files = QDir(":/images").entryList({"*.png"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files)
        EXPECT_TRUE(builtIn.contains(":/images/" + f)) << f.toStdString();
}

TEST(PicturesTest, OtherPicturesAreDecodedFromTheResourcesAndAMissingOneIsNone)
{
    // One of Qt's own pictures: not built in, read from its resource.
    const std::string qts =
        ":/qt-project.org/styles/commonstyle/images/standardbutton-apply-16.png";
    const QImage decoded(QString::fromStdString(qts));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(qlook::pixmap(qts).size(), decoded.size());
    EXPECT_FALSE(qlook::picture(qts).isNull());
    EXPECT_TRUE(qlook::pixmap(":/images/no-such-picture.png").isNull());
    EXPECT_TRUE(qlook::pixmap("").isNull());
    EXPECT_TRUE(qlook::picture("").isNull());
}

} // namespace
