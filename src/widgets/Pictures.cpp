#include "widgets/Pictures.h"

#include "core/NilObjectError.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <array>

// Resources of a static library are only linked in when something asks for
// them by name; this is that ask, and it has to stand outside any namespace.
static void initPictureResources()
{
    Q_INIT_RESOURCE(pictures);
}

namespace brevicor {

namespace {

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

QString &doubleDensityFile()
{
    static QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures@2x.rcc");
    return path;
}

// The double-density pictures are registered the first time a denser screen
// asks for one; a standard screen never reads or maps their file.
bool doubleDensityReady()
{
    static QString registered;
    if (registered == doubleDensityFile())
        return true;
    if (!QResource::registerResource(doubleDensityFile()))
        return false;
    registered = doubleDensityFile();
    return true;
}

QImage read(const QString &path)
{
    // Named as PNG, so that no image plugin is loaded to guess the format.
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QPixmap Pictures::draw(int number, qreal ratio)
{
    static const bool resourcesReady = (initPictureResources(), true);
    Q_UNUSED(resourcesReady);

    const PictureInfo *picture = info(number);
    if (!picture || ratio <= 0)
        return {};
    const QString path = resourcePath(number);
    // A denser screen takes the double-density drawing, scaled smoothly where
    // the density is not exactly double; without that file the standard one
    // is enlarged, which is soft but still the picture.
    QImage image;
    if (ratio > 1.0 && doubleDensityReady())
        image = read(path.chopped(4) + QStringLiteral("@2x.png"));
    if (image.isNull())
        image = read(path);
    if (image.isNull())
        return {};
    const QSize size = (QSizeF(picture->size) * ratio).toSize();
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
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
    else {
        loaded.insert(number, pixmap);
        ++g_renderCount;
    }
    return pixmap;
}

QPixmap Pictures::byName(const QString &name)
{
    for (const PictureInfo &picture : PictureTable) {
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
    return PictureTable;
}

const PictureInfo *Pictures::info(int number)
{
    for (const PictureInfo &picture : PictureTable) {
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

void Pictures::resetForTesting(const QString &path, const QString &doubleDensity)
{
    cache().clear();
    g_renderCount = 0;
    folder() = path;
    if (!doubleDensity.isEmpty())
        doubleDensityFile() = doubleDensity;
}

} // namespace brevicor
