#include "widgets/PictureDrawing.h"
#include "widgets/Pictures.h"
#include "widgets/PictureSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace brevicor {
namespace {

// The documented pictures, written out from the documents rather than from
// the program's table: number, accessor, the size of what it fills, and
// whether the window shows through it.
struct Documented
{
    int number;
    const char *name;
    QPixmap (*accessor)();
    int width;
    int height;
    bool transparent;
};

const Documented kDocumented[] = {
    {168, "hexbackground", &Pictures::hexbackground, 640, 547, false},
    {169, "BrevicorFirstPageGraphic", &Pictures::BrevicorFirstPageGraphic, 300, 329, true},
    {170, "PairOfDice", &Pictures::PairOfDice, 71, 55, true},
    {171, "namemakerbutton", &Pictures::namemakerbutton, 71, 55, true},
    {172, "lightbulbbutton", &Pictures::lightbulbbutton, 71, 55, true},
    {173, "phasetrackerbutton", &Pictures::phasetrackerbutton, 71, 55, false},
    {175, "MainNameMaker", &Pictures::MainNameMaker, 300, 45, false},
    {176, "NMButtonNormal", &Pictures::NMButtonNormal, 120, 30, false},
    {177, "NMButtonOver", &Pictures::NMButtonOver, 120, 30, false},
    {178, "NMButtonSelected", &Pictures::NMButtonSelected, 120, 30, false},
    {179, "namemakerbuttonover", &Pictures::namemakerbuttonover, 71, 55, true},
    {180, "PhaseTrackerHead", &Pictures::PhaseTrackerHead, 335, 45, false},
    {181, "ScrollingArrowsDownBlack", &Pictures::ScrollingArrowsDownBlack, 25, 65, false},
    {182, "ScrollingArrowsDownRed", &Pictures::ScrollingArrowsDownRed, 25, 65, false},
    {183, "ScrollingArrowsUpBlack", &Pictures::ScrollingArrowsUpBlack, 25, 65, false},
    {184, "ScrollingArrowsUpRed", &Pictures::ScrollingArrowsUpRed, 25, 65, false},
    {185, "Quillory", &Pictures::Quillory, 71, 55, true},
    {189, "MainDice", &Pictures::MainDice, 270, 45, true},
    {190, "PairOfDiceOver", &Pictures::PairOfDiceOver, 71, 55, false},
    {191, "GameManager", &Pictures::GameManager, 350, 45, false},
    {192, "InspirationHead", &Pictures::InspirationHead, 262, 45, false},
    {193, "lightbulbbuttonover", &Pictures::lightbulbbuttonover, 71, 55, true},
    {197, "phasetrackerpreference", &Pictures::phasetrackerpreference, 64, 48, true},
    {198, "inspirationpreference", &Pictures::inspirationpreference, 64, 48, true},
    {199, "generalpreference", &Pictures::generalpreference, 64, 48, true},
    {200, "colorwheel", &Pictures::colorwheel, 64, 48, true},
    {201, "knockedoutpreference", &Pictures::knockedoutpreference, 64, 48, true},
    {202, "dicepreference", &Pictures::dicepreference, 64, 48, true},
    {203, "preferenceheader", &Pictures::preferenceheader, 132, 175, true},
    {206, "DiceRollerSettingsDown", &Pictures::DiceRollerSettingsDown, 69, 360, true},
    {207, "DiceRollerSettingsOver", &Pictures::DiceRollerSettingsOver, 69, 360, true},
    {208, "DiceRollerHideDown", &Pictures::DiceRollerHideDown, 180, 15, true},
    {209, "DiceRollerHideOver", &Pictures::DiceRollerHideOver, 180, 15, true},
    {210, "TextHighlight", &Pictures::TextHighlight, 64, 48, true},
    {211, "nextphasenormal", &Pictures::nextphasenormal, 70, 50, true},
    {212, "nextphaseover", &Pictures::nextphaseover, 70, 50, true},
    {213, "middlephase", &Pictures::middlephase, 70, 54, true},
    {214, "lastphasenormal", &Pictures::lastphasenormal, 70, 50, true},
    {215, "lastphaseover", &Pictures::lastphaseover, 70, 50, true},
    {216, "middlephaseover", &Pictures::middlephaseover, 70, 54, true},
    {217, "nextwords", &Pictures::nextwords, 305, 30, true},
    {218, "backwords", &Pictures::backwords, 305, 30, true},
    {219, "opencontrolwords", &Pictures::opencontrolwords, 305, 30, true},
    {220, "resetwords", &Pictures::resetwords, 305, 30, true},
    {221, "BrevicorLogo", &Pictures::BrevicorLogo, 490, 541, true},
};

void PrintTo(const Documented &picture, std::ostream *out)
{
    *out << picture.number << " " << picture.name;
}

bool hasTransparentPixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 0)
                return true;
    return false;
}

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 255)
                return false;
    return true;
}

QString drawingPath(const Documented &picture)
{
    return QStringLiteral(BREVICOR_PICTURE_DRAWINGS "/%1-%2.svg").arg(picture.number).arg(picture.name);
}

// The picture as its SVG draws it at that density.
QImage drawnFromSvg(const Documented &picture, qreal ratio)
{
    QSvgRenderer drawing(drawingPath(picture));
    return drawPicture(drawing, (QSizeF(picture.width, picture.height) * ratio).toSize(), picture.transparent);
}

// The largest difference of any colour channel (alpha included) between two
// pictures of one size, both taken premultiplied as they are painted.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb l = left.pixel(x, y);
            const QRgb r = right.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(l) - qRed(r)), std::abs(qGreen(l) - qGreen(r)),
                                std::abs(qBlue(l) - qBlue(r)), std::abs(qAlpha(l) - qAlpha(r))});
        }
    }
    return largest;
}

int colourCount(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

// The tests run beside the build's test programs, not beside the program:
// they read the double-density pictures from where the build put them.
class BuiltDoubleDensity : public testing::Environment
{
public:
    void SetUp() override { Pictures::resetForTesting(QStringLiteral(":/pictures"), BREVICOR_DOUBLE_PICTURES); }
};
[[maybe_unused]] testing::Environment *const builtDoubleDensity =
    testing::AddGlobalTestEnvironment(new BuiltDoubleDensity);

class EveryPicture : public testing::TestWithParam<Documented>
{
};

TEST_P(EveryPicture, LoadsAtItsSizeThroughItsAccessor)
{
    const Documented &expected = GetParam();
    const QSize size(expected.width, expected.height);

    const QPixmap picture = expected.accessor();
    ASSERT_FALSE(picture.isNull()) << expected.name;
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), size) << expected.name;
    // The drawing itself is made for that size, so nothing is stretched.
    QSvgRenderer drawing(drawingPath(expected));
    ASSERT_TRUE(drawing.isValid()) << expected.name;
    EXPECT_EQ(drawing.defaultSize(), size) << expected.name;

    // The number, the name and the accessor reach the one loaded picture.
    EXPECT_EQ(Pictures::byNumber(expected.number).cacheKey(), picture.cacheKey()) << expected.name;
    EXPECT_EQ(Pictures::byName(QString::fromLatin1(expected.name)).cacheKey(), picture.cacheKey()) << expected.name;
}

// The build draws the pictures from the SVGs; what the program loads, at
// either density, is that drawing, not a stale or stretched one.
TEST_P(EveryPicture, IsItsDrawingAtEitherDensity)
{
    const Documented &expected = GetParam();
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap picture = Pictures::draw(expected.number, ratio);
        ASSERT_FALSE(picture.isNull()) << expected.name << " at " << ratio;
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(expected.width, expected.height));
        const QImage drawn = drawnFromSvg(expected, ratio);
        ASSERT_EQ(picture.size(), drawn.size()) << expected.name << " at " << ratio;
        // A PNG keeps colours unpremultiplied: faint edges may round by a step.
        EXPECT_LE(largestDifference(picture.toImage(), drawn), 2) << expected.name << " at " << ratio;
    }
}

TEST_P(EveryPicture, ShowsTheWindowThroughItExactlyWhenTransparent)
{
    const Documented &expected = GetParam();
    const QImage image = expected.accessor().toImage();
    ASSERT_FALSE(image.isNull());
    if (expected.transparent)
        EXPECT_TRUE(hasTransparentPixel(image)) << expected.name << " hides the window behind it";
    else
        EXPECT_TRUE(isOpaque(image)) << expected.name << " lets the window show through";
    // Something is drawn: not one flat colour.
    EXPECT_GT(colourCount(image), 8) << expected.name;
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, testing::ValuesIn(kDocumented),
                         [](const testing::TestParamInfo<Documented> &info) {
                             return std::to_string(info.param.number) + "_" + info.param.name;
                         });

TEST(Pictures, TheProgramKnowsExactlyTheDocumentedPictures)
{
    QSet<int> documented;
    for (const Documented &expected : kDocumented)
        documented.insert(expected.number);

    QSet<int> known;
    for (const PictureInfo &picture : Pictures::all()) {
        known.insert(picture.number);
        EXPECT_GE(picture.number, 168);
        EXPECT_LE(picture.number, 221);
    }
    EXPECT_EQ(known, documented);
    EXPECT_EQ(Pictures::all().size(), std::size(kDocumented));
}

TEST(Pictures, EveryResourceIsANumberedPictureOfTheTable)
{
    // Drawn for a double-density screen once, so that those pictures are
    // among the resources too.
    ASSERT_FALSE(Pictures::draw(168, 2.0).isNull());
    const QRegularExpression pattern(QStringLiteral("^(\\d{3})-([A-Za-z]+)\\.png$"));
    QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    // Each picture comes drawn for a standard and for a double-density screen.
    const QStringList doubled = files.filter(QStringLiteral("@2x.png"));
    EXPECT_EQ(doubled.size(), qsizetype(std::size(kDocumented)));
    for (const QString &file : doubled) {
        const QString standard = file.chopped(7) + QStringLiteral(".png");
        EXPECT_TRUE(files.contains(standard)) << file.toStdString();
        files.removeOne(file);
    }
    EXPECT_EQ(files.size(), qsizetype(std::size(kDocumented)));
    for (const QString &file : files) {
        const QRegularExpressionMatch match = pattern.match(file);
        ASSERT_TRUE(match.hasMatch()) << file.toStdString();
        const PictureInfo *picture = Pictures::info(match.captured(1).toInt());
        ASSERT_NE(picture, nullptr) << file.toStdString();
        EXPECT_EQ(match.captured(2), QLatin1String(picture->name));
        EXPECT_EQ(Pictures::resourcePath(picture->number), QStringLiteral(":/pictures/") + file);
    }
}

// Without the double-density file beside the program, a denser screen still
// gets every picture at its size, enlarged from the standard drawing.
TEST(Pictures, WithoutTheDoubleDensityFileTheStandardDrawingIsEnlarged)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    Pictures::resetForTesting(QStringLiteral(":/pictures"), empty.filePath(QStringLiteral("pictures@2x.rcc")));
    const QPixmap enlarged = Pictures::draw(169, 2.0);
    Pictures::resetForTesting(QStringLiteral(":/pictures"), BREVICOR_DOUBLE_PICTURES);
    ASSERT_FALSE(enlarged.isNull());
    EXPECT_EQ(enlarged.size(), QSize(600, 658));
    EXPECT_EQ(enlarged.devicePixelRatio(), 2.0);
    const QPixmap drawn = Pictures::draw(169, 2.0);
    ASSERT_EQ(drawn.size(), enlarged.size());
    EXPECT_NE(drawn.toImage(), enlarged.toImage());
}

TEST(Pictures, EachPictureIsDrawnOnceHoweverOftenItIsAskedFor)
{
    // Two full rounds over every picture from a fresh start: each picture
    // has been loaded exactly once.
    Pictures::resetForTesting();
    for (int round = 0; round < 2; ++round)
        for (const Documented &expected : kDocumented)
            expected.accessor();
    EXPECT_EQ(Pictures::renderCount(), int(std::size(kDocumented)));

    const qint64 first = Pictures::hexbackground().cacheKey();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Pictures::hexbackground().cacheKey(), first);
    EXPECT_EQ(Pictures::renderCount(), int(std::size(kDocumented)));
}

TEST(Pictures, AnUnknownPictureIsNoPicture)
{
    const int before = Pictures::renderCount();
    for (int number : {0, -1, 167, 174, 186, 194, 204, 222, 225})
        EXPECT_TRUE(Pictures::byNumber(number).isNull()) << number;
    EXPECT_TRUE(Pictures::byName(QStringLiteral("nosuchpicture")).isNull());
    // Accessor names are exact, as the code spells them.
    EXPECT_TRUE(Pictures::byName(QStringLiteral("HexBackground")).isNull());
    EXPECT_TRUE(Pictures::resourcePath(174).isEmpty());
    EXPECT_EQ(Pictures::info(174), nullptr);
    EXPECT_EQ(Pictures::renderCount(), before);
}

// A picture whose drawing cannot be read is no picture, plain or
// transparent alike (a missing button face must not end the program), and is
// not kept: once the drawing is there again, the next call loads it.
TEST(Pictures, AMissingPictureIsNoPictureAndIsTriedAgain)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    Pictures::resetForTesting(empty.path());
    for (QPixmap (*accessor)() : {&Pictures::hexbackground, &Pictures::PairOfDice, &Pictures::BrevicorLogo}) {
        EXPECT_NO_THROW(EXPECT_TRUE(accessor().isNull()));
        EXPECT_TRUE(accessor().isNull());
    }
    EXPECT_EQ(Pictures::renderCount(), 0);

    Pictures::resetForTesting();
    EXPECT_FALSE(Pictures::PairOfDice().isNull());
    EXPECT_FALSE(Pictures::hexbackground().isNull());
    EXPECT_EQ(Pictures::renderCount(), 2);
}

// A screen between the two densities gets the double-density drawing scaled
// down, at that screen's own density.
TEST(Pictures, AnInBetweenDensityIsScaledFromTheDoubleDrawing)
{
    for (qreal ratio : {1.25, 1.5, 3.0}) {
        const QPixmap picture = Pictures::draw(169, ratio);
        ASSERT_FALSE(picture.isNull()) << ratio;
        EXPECT_EQ(picture.size(), (QSizeF(300, 329) * ratio).toSize()) << ratio;
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
    }
    EXPECT_TRUE(Pictures::draw(169, 0).isNull());
    EXPECT_TRUE(Pictures::draw(174, 1).isNull());
}

TEST(Pictures, HoverFormsDifferFromRestForms)
{
    const std::pair<QPixmap (*)(), QPixmap (*)()> pairs[] = {
        {&Pictures::PairOfDice, &Pictures::PairOfDiceOver},
        {&Pictures::namemakerbutton, &Pictures::namemakerbuttonover},
        {&Pictures::lightbulbbutton, &Pictures::lightbulbbuttonover},
        {&Pictures::nextphasenormal, &Pictures::nextphaseover},
        {&Pictures::lastphasenormal, &Pictures::lastphaseover},
        {&Pictures::middlephase, &Pictures::middlephaseover},
        {&Pictures::DiceRollerSettingsDown, &Pictures::DiceRollerSettingsOver},
        {&Pictures::DiceRollerHideDown, &Pictures::DiceRollerHideOver},
        {&Pictures::NMButtonNormal, &Pictures::NMButtonOver},
        {&Pictures::NMButtonOver, &Pictures::NMButtonSelected},
        {&Pictures::ScrollingArrowsUpBlack, &Pictures::ScrollingArrowsUpRed},
        {&Pictures::ScrollingArrowsDownBlack, &Pictures::ScrollingArrowsDownRed},
    };
    for (const auto &[rest, hover] : pairs) {
        const QImage restImage = rest().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage hoverImage = hover().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(restImage.size(), hoverImage.size());
        EXPECT_NE(restImage, hoverImage);
    }
}

// Writes every picture onto one sheet for a person to look at:
// BREVICOR_PICTURE_SHEET=/tmp/sheet.png build/tests/test_pictures
TEST(Pictures, ContactSheet)
{
    const QByteArray target = qgetenv("BREVICOR_PICTURE_SHEET");
    if (target.isEmpty())
        GTEST_SKIP() << "set BREVICOR_PICTURE_SHEET to a .png path to write the sheet";
    const QString path = QString::fromLocal8Bit(target);
    ASSERT_TRUE(test::pictureContactSheet().save(path));
    const QFileInfo file(path);
    ASSERT_TRUE(test::pictureMockWindow().save(file.dir().filePath(file.completeBaseName() + "-window.png")));
}

// The splash lets go of its logo when it hands over; a later splash draws it
// again and gets the same picture.
TEST(Pictures, AForgottenPictureIsDrawnAgainWhenAskedFor)
{
    const QImage logo = Pictures::BrevicorLogo().toImage();
    const qint64 backdrop = Pictures::hexbackground().cacheKey();
    const int before = Pictures::renderCount();
    Pictures::forget(Pictures::BrevicorLogoNumber);
    Pictures::forget(174); // no such picture: nothing happens
    EXPECT_EQ(Pictures::hexbackground().cacheKey(), backdrop);
    EXPECT_EQ(Pictures::renderCount(), before);

    const QPixmap again = Pictures::BrevicorLogo();
    EXPECT_EQ(Pictures::renderCount(), before + 1);
    EXPECT_EQ(again.toImage(), logo);
    EXPECT_EQ(Pictures::BrevicorLogo().cacheKey(), again.cacheKey());
    EXPECT_EQ(Pictures::renderCount(), before + 1);
}

} // namespace
} // namespace brevicor
