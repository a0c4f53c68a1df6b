#pragma once

#include "shell/CommandsFixture.h"

#include "core/FileKindTable.h"
#include "generators/InspirationPage.h"
#include "generators/NameMakerPage.h"
#include "widgets/ListBox.h"
#include "widgets/PictureButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTest>

// The main window started up on a copy of the shipped Data Files, shown with
// the dice seeded, and the user's ways into the Name Maker and Inspiration
// pages: clicks on picture buttons and list cells, double clicks, hovering.
class GeneratorPageTest : public CommandsTest
{
protected:
    // The two pages' controls, as the user sees them.
    brevicor::NameMakerPageControls &nameMaker() const { return main->nameMakerPage()->controls(); }
    brevicor::InspirationPageControls &inspiration() const { return main->inspirationPage()->controls(); }

    // Where the started window reads its data.
    QString dataFolder(const QString &relative = QString()) const
    {
        const QString base = main->Files.SaveFileLocation(brevicor::FileKindDataFolder);
        return relative.isEmpty() ? base : QDir(base).filePath(relative);
    }
    QString nameMakerFolder(const QString &sub) const
    {
        return QDir(main->Files.SaveFileLocation(brevicor::FileKindNameMakerData)).filePath(sub);
    }
    QString inspirationFolder(const QString &sub) const
    {
        return QDir(main->Files.SaveFileLocation(brevicor::FileKindInspirationData)).filePath(sub);
    }

    static void writeFile(const QString &path, const QString &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        ASSERT_TRUE(file.commit());
    }

    // A press and release on a picture button, as the user clicks it.
    static void clickButton(QWidget *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    static void clickCell(brevicor::ListBox *list, int row, int column)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->cellRect(row, column).center());
    }

    // A double click on a row, as the window system delivers it.
    static void doubleClickRow(brevicor::ListBox *list, int row)
    {
        const QPoint pos = list->cellRect(row, 0).center();
        QWidget *viewport = list->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    }

    // Column 0 (or another column) of every row, top to bottom.
    static QStringList cells(const brevicor::ListBox *list, int column = 0)
    {
        QStringList out;
        for (int row = 0; row < list->rowCount(); ++row)
            out.append(list->cell(row, column));
        return out;
    }

    static QList<bool> checks(const brevicor::ListBox *list)
    {
        QList<bool> out;
        for (int row = 0; row < list->rowCount(); ++row)
            out.append(list->cellCheck(row, 0));
        return out;
    }

    static bool shows(const brevicor::PictureButton *button, const QPixmap &picture)
    {
        return button->picture().cacheKey() == picture.cacheKey();
    }
};
