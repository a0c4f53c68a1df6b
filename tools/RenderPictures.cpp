// Draws the program's pictures from their SVG drawings once, at build time,
// into PNGs for a standard and a double-density screen, so that the program
// itself neither parses SVG nor loads an SVG library while it starts.
//
//   render_pictures <folder of NNN-name.svg> <output folder>
//
// Every drawing in the folder must be a picture of the program's table; each
// gives NNN-name.png at the table's size and NNN-name@2x.png at twice that,
// and pictures.qrc and pictures2x.qrc list each density's for the resource
// compiler (the program carries the first; the second becomes a resource
// file beside it, read only on a double-density screen).
#include "widgets/PictureDrawing.h"
#include "widgets/PictureTable.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QGuiApplication>
#include <QSvgRenderer>

#include <cstdio>

using brevicor::PictureInfo;

namespace {

const PictureInfo *pictureFor(const QString &fileName)
{
    for (const PictureInfo &picture : brevicor::PictureTable) {
        if (fileName == QStringLiteral("%1-%2.svg").arg(picture.number).arg(QLatin1String(picture.name)))
            return &picture;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_pictures <svg folder> <output folder>\n");
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_pictures: cannot make %s\n", argv[2]);
        return 1;
    }
    const QStringList files = sources.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "render_pictures: no drawings in %s\n", argv[1]);
        return 1;
    }
    QStringList made[2];
    for (const QString &file : files) {
        const PictureInfo *picture = pictureFor(file);
        if (!picture) {
            std::fprintf(stderr, "render_pictures: %s is no picture of the program's table\n", qPrintable(file));
            return 1;
        }
        QSvgRenderer svg(sources.filePath(file));
        if (!svg.isValid()) {
            std::fprintf(stderr, "render_pictures: %s cannot be read\n", qPrintable(sources.filePath(file)));
            return 1;
        }
        const QString stem = file.chopped(4);
        for (const auto &[ratio, suffix] : {std::pair{1, ""}, std::pair{2, "@2x"}}) {
            const QString target = output.filePath(stem + QLatin1String(suffix) + QStringLiteral(".png"));
            if (!brevicor::drawPicture(svg, picture->size * ratio, picture->transparent).save(target, "PNG")) {
                std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(target));
                return 1;
            }
            made[ratio - 1] << QFileInfo(target).fileName();
        }
    }

    for (int ratio : {1, 2}) {
        QSaveFile list(output.filePath(ratio == 1 ? QStringLiteral("pictures.qrc") : QStringLiteral("pictures2x.qrc")));
        QByteArray text = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
        for (const QString &file : made[ratio - 1])
            text += "    <file>" + file.toUtf8() + "</file>\n";
        text += "</qresource>\n</RCC>\n";
        if (!list.open(QIODevice::WriteOnly) || list.write(text) != text.size() || !list.commit()) {
            std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(list.fileName()));
            return 1;
        }
    }
    return 0;
}
