#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace brevicor::test {

// Answers the next Qt file dialog that comes up modally, as a user would:
// once the dialog is up, answer() looks at it and says which file or folder
// to choose (empty: Cancel). A dialog that does not come up fails the test,
// and whatever modal window stands in its place is closed, so no test waits
// for a hand that never comes.
class RealFileDialog
{
public:
    using Answer = std::function<QString(QFileDialog *)>;

    explicit RealFileDialog(Answer answer) : m_answer(std::move(answer))
    {
        m_started.start();
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    bool answered() const { return m_answered; }

    // The names the dialog lists in its folder, once it lists every expected
    // name (at least one name when none is expected). The dialog reads its
    // folder in the background and fills its list in batches, so one name
    // listed says nothing of the others.
    static QStringList listedNames(QFileDialog *dialog, const QStringList &expected = {})
    {
        auto *view = dialog->findChild<QListView *>(QStringLiteral("listView"));
        if (!view)
            return {};
        const auto names = [view] {
            QStringList out;
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                out.append(view->model()->index(row, 0, root).data().toString());
            return out;
        };
        const auto listsAll = [&] {
            const QStringList listed = names();
            if (expected.isEmpty())
                return !listed.isEmpty();
            return std::all_of(expected.cbegin(), expected.cend(),
                               [&listed](const QString &name) { return listed.contains(name); });
        };
        (void)QTest::qWaitFor(listsAll, 5000);
        return names();
    }

    // The text of the file-name field.
    static QString nameField(QFileDialog *dialog)
    {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        return field ? field->text() : QString();
    }

    // The prompt line the program puts above the file name, empty for none.
    static QString prompt(QFileDialog *dialog)
    {
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("promptLabel"));
        return label && label->isVisible() ? label->text() : QString();
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_answered) {
            // Anything the answer brought up (a "file not found" warning)
            // would wait for a hand that never comes.
            if (auto *stray = qobject_cast<QDialog *>(modal); stray && stray != m_dialog) {
                ADD_FAILURE() << "the dialog's answer brought up " << stray->windowTitle().toStdString();
                stray->reject();
            }
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (dialog && dialog->isVisible()) {
            m_answered = true;
            m_dialog = dialog;
            const QString chosen = m_answer(dialog);
            if (!m_dialog)
                return;
            if (chosen.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the name field, as a user chooses; selectFile()
            // leaves a field that has the focus alone.
            if (auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                field->setText(chosen);
            else
                dialog->selectFile(chosen);
            // QFileDialog keeps its accept() protected; it is QDialog's public slot.
            static_cast<QDialog *>(dialog)->accept();
            if (m_dialog && m_dialog->isVisible()) {
                ADD_FAILURE() << "the dialog did not take " << chosen.toStdString();
                m_dialog->reject();
            }
            return;
        }
        if (m_started.elapsed() > 10000) {
            m_timer.stop();
            ADD_FAILURE() << "no file dialog came up";
            if (auto *other = qobject_cast<QDialog *>(modal))
                other->reject();
        }
    }

    Answer m_answer;
    QTimer m_timer;
    QElapsedTimer m_started;
    bool m_answered = false;
    QPointer<QFileDialog> m_dialog;
};

} // namespace brevicor::test
