#pragma once

#include <QApplication>
#include <QStringList>

#include <exception>

namespace brevicor {

// The program's application object. Its one addition is the last chance for
// an error that no handler caught on its way out of an event: a nil-object
// error is announced and the quit sequence runs, so the user can still save;
// every other error ends only the event it happened in.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The last-chance handler. Always true: the program runs on unless the
    // quit sequence ends it.
    static bool UnhandledException(std::exception_ptr error);

    // The notice for a nil-object error, its kind and number drawn from Roll.
    static QString errorNotice();
    // The twelve error kinds the notice chooses from.
    static const QStringList &errorKinds();
};

} // namespace brevicor
