#include "shell/Pictures.h"

#include "core/NilObjectError.h"

#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

// Resources of a static library are only linked in when something asks for
// them by name; this is that ask, and it has to stand outside any namespace.
static void initPictureResources()
{
    Q_INIT_RESOURCE(pictures);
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

QPixmap render(const PictureInfo &picture)
{
    static const bool resourcesReady = (initPictureResources(), true);
    Q_UNUSED(resourcesReady);

    QSvgRenderer svg(Pictures::resourcePath(picture.number));
    if (!svg.isValid())
        return {};

    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap pixmap(picture.size * ratio);
    // A plain picture is opaque: whatever its drawing leaves open shows white,
    // never the window behind it.
    pixmap.fill(picture.transparent ? QColor(Qt::transparent) : QColor(Qt::white));
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    }
    pixmap.setDevicePixelRatio(ratio);
    ++g_renderCount;
    return pixmap;
}

} // namespace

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
    QPixmap pixmap = render(*picture);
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
    return QStringLiteral("%1/%2-%3.svg").arg(folder()).arg(number).arg(QLatin1String(picture->name));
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
