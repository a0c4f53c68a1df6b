#pragma once

#include "core/Prompts.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

namespace brevicor {
class Main;
}

namespace brevicor::bench {

// The program folder of the run: a copy of the shipped data folder beside
// the program and an empty preferences folder, both installed in Paths, and
// prompts that answer nothing. Made on first use. Returns its data folder.
QString benchDataFolder();

// The main window as start-up leaves it, shown offscreen on a copy of the
// shipped data folder, with prompts that answer nothing. Built on first use
// and kept for the rest of the run.
Main &shownMain();

// The page's name in benchmark names ("PhaseTracker").
std::string pageName(int page);
// The name of the main window's repaint benchmark on a page:
// "BM_RepaintMain/PhaseTracker".
std::string repaintName(int page);
// Registers that benchmark: the main window on the page, repainted whole
// (every control drawn into the window, as an expose or a page change
// draws it).
void registerMainRepaint(int page);

// Every open dialog of the run from now on answers with path.
void answerOpenFile(const QString &path);
// Every save dialog of the run from now on answers with path.
void answerSaveFile(const QString &path);
// While on, notices (message dialogs with one button) are answered and not
// taken as asked; takeNotices gives the messages of those told since its
// last call.
void answerNotices(bool on);
QStringList takeNotices();
// While message is set, a question of that message is answered with the
// button, whileAsked run first; an empty message ends it.
void answerQuestion(const QString &message, Prompts::Button button, const std::function<void()> &whileAsked = {});

// Stops the benchmark with the text of the first prompt anything asked in
// the run; true when nothing asked.
bool nothingAsked(benchmark::State &state);

} // namespace brevicor::bench
