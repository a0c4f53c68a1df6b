#include "shell/Pictures.h"

#include "core/NilObjectError.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <array>

// Resources of a static library are only linked in when something asks for
// them by name; this is that ask, and it has to stand outside any namespace.
static void initPictureResources()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(pictures2x);
}

namespace brevicor {

namespace {

#define BREVICOR_PICTURE_ROW(number, name, width, height, transparent)                                                 \
    PictureInfo{number, #name, QSize(width, height), transparent},
constexpr std::array kPictures{BREVICOR_PICTURES(BREVICOR_PICTURE_ROW)};
#undef BREVICOR_PICTURE_ROW

// One slot per picture for the whole run. Only pictures that loaded are kept,
// so a resource that could not be read is tried again on the next call.
QHash<int, QPixmap> &cache()
{
    static QHash<int, QPixmap> loaded;
    return loaded;
}

int g_renderCount = 0;

QString &folder()
{
    static QString path = QStringLiteral(":/pictures");
    return path;
}

// A standard screen takes the picture as drawn; any denser one the
// double-density drawing, scaled smoothly where the density is not exactly
// double, so that a picture is never stretched from the small drawing.
QString fileFor(const PictureInfo &picture, qreal ratio)
{
    const QString path = Pictures::resourcePath(picture.number);
    return ratio <= 1.0 ? path : path.chopped(4) + QStringLiteral("@2x.png");
}

} // namespace

QPixmap Pictures::draw(int number, qreal ratio)
{
    static const bool resourcesReady = (initPictureResources(), true);
    Q_UNUSED(resourcesReady);

    const PictureInfo *picture = info(number);
    if (!picture || ratio <= 0)
        return {};
    // Named as PNG, so that no image plugin is loaded to guess the format.
    QImageReader reader(fileFor(*picture, ratio), "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    const QSize size = (QSizeF(picture->size) * ratio).toSize();
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    ++g_renderCount;
    return pixmap;
}

QPixmap Pictures::byNumber(int number)
{
    // Checked before anything is stored: a pixmap cannot exist without a GUI
    // application.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw NilObjectError("Pictures: there is no GUI application to load picture " + std::to_string(number));

    const PictureInfo *picture = info(number);
    if (!picture)
        return {};
    auto &loaded = cache();
    if (auto found = loaded.constFind(number); found != loaded.constEnd())
        return found.value();
    QPixmap pixmap = draw(number, qGuiApp->devicePixelRatio());
    if (pixmap.isNull())
        qWarning("Picture %d (%s) could not be read from %s", number, picture->name, qPrintable(resourcePath(number)));
    else
        loaded.insert(number, pixmap);
    return pixmap;
}

QPixmap Pictures::byName(const QString &name)
{
    for (const PictureInfo &picture : kPictures) {
        if (name == QLatin1String(picture.name))
            return byNumber(picture.number);
    }
    return {};
}

void Pictures::forget(int number)
{
    cache().remove(number);
}

std::span<const PictureInfo> Pictures::all()
{
    return kPictures;
}

const PictureInfo *Pictures::info(int number)
{
    for (const PictureInfo &picture : kPictures) {
        if (picture.number == number)
            return &picture;
    }
    return nullptr;
}

QString Pictures::resourcePath(int number)
{
    const PictureInfo *picture = info(number);
    if (!picture)
        return {};
    return QStringLiteral("%1/%2-%3.png").arg(folder()).arg(number).arg(QLatin1String(picture->name));
}

int Pictures::renderCount()
{
    return g_renderCount;
}

void Pictures::resetForTesting(const QString &path)
{
    cache().clear();
    g_renderCount = 0;
    folder() = path;
}

} // namespace brevicor
