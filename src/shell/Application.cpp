#include "shell/Application.h"

#include "core/Dice.h"
#include "core/GlobalState.h"
#include "core/NilObjectError.h"
#include "core/Prompts.h"
#include "core/RandomSource.h"
#include "shell/Main.h"
#include "widgets/MenuBarStyle.h"

#include <QTimer>

namespace brevicor {

namespace {

// Set while a notice and its quit sequence are under way: an error inside
// them must not start another round.
bool s_handling = false;

// Roll, or a die of its own when the error came before start-up made Roll.
Dice &roll()
{
    GlobalState &g = globalModule();
    if (g.Roll)
        return *g.Roll;
    if (!g.DieRoll)
        g.DieRoll = std::make_unique<RandomSource>();
    static Dice spare;
    return spare;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setStyle(new MenuBarStyle);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        UnhandledException(std::current_exception());
        return false;
    }
}

const QStringList &Application::errorKinds()
{
    static const QStringList kinds =
        QStringLiteral("an Unidentified:a Divide By Zero:an Overflow:a Function Call:a Processing:a File Loading:"
                       "a Loop Overload:a Stack Overload:a Subroutine Call:a Fatal:a Key/Value:a Memory Overload")
            .split(QLatin1Char(':'));
    return kinds;
}

QString Application::errorNotice()
{
    Dice &dice = roll();
    const QString kind = errorKinds().value(dice.RollOneDie(int(errorKinds().size())) - 1);
    QString number = QString::number(dice.RollOneDie(9));
    for (int digit = 0; digit < 3; ++digit)
        number += QString::number(dice.RollOneDie(10) - 1);
    return QStringLiteral("Brevicor has encountered ") + kind + QStringLiteral(" Error.\n\nError Encountered: -") +
           number +
           QStringLiteral("\nBrevicor will quit now.\nYou will have a chance to save your work.\n"
                          "Please report the Error with Number. Thank you.");
}

bool Application::UnhandledException(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const NilObjectError &) {
        if (s_handling)
            return true;
        s_handling = true;
        try {
            prompts().messageBox(errorNotice());
            if (Main *main = Main::existing()) {
                main->QuitBrevicor();
            } else {
                // Nothing can be unsaved yet, and the preferences have not
                // been read, so writing them would only lose the user's.
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            }
        } catch (...) {
            // The quit sequence itself failed; the program runs on as it can.
        }
        s_handling = false;
    } catch (...) {
        // Any other error ends only the event it happened in.
    }
    return true;
}

} // namespace brevicor
