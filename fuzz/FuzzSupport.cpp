/*
 * Gives each fuzz input a fresh shared state and a fresh phase engine, turns the input bytes into
 * text the way the readers or the export importer do, and aborts when a property breaks. Targets
 * call freshState first, because freshEngine and silentPrompts reach into whatever shared state is
 * current.
 */
#include "FuzzSupport.h"

#include "core/Dice.h"
#include "core/PreferencesFile.h"
#include "core/RandomSource.h"
#include "importer/ExportFile.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace brevicor::fuzz {

namespace {

// One host serves the whole process. Each fresh engine points at it, so it must outlive every
// engine, which a namespace-scope object does.
SilentHost host;

} // namespace

GlobalState &freshState()
{
    GlobalState &state = resetGlobalModule();
    state.prompts = std::make_unique<SilentPrompts>();
    state.fillSpeedChart();
    // A fixed seed makes the same input roll the same dice on every run, so a crash the fuzzer
    // finds can be reproduced.
    state.DieRoll = std::make_unique<RandomSource>(29);
    state.Roll = std::make_unique<Dice>();
    state.LIST = std::make_unique<CIDictionary<QVariant>>();
    state.TEXTHOLDER = std::make_unique<CIDictionary<QVariant>>();
    state.PHASEMODIFIERS = std::make_unique<CIDictionary<QString>>();
    state.TIMEDREMINDERS = std::make_unique<CIDictionary<QString>>();
    PreferencesFile::applyDefaultValues(state);
    return state;
}

SilentPrompts &silentPrompts()
{
    // The cast is unchecked; it holds only while the prompts installed are the SilentPrompts that
    // freshState puts there.
    return static_cast<SilentPrompts &>(*globalModule().prompts);
}

Phases &freshEngine()
{
    auto engine = std::make_unique<Phases>();
    engine->setHost(&host);
    // Installing the new engine replaces any previous one, which the shared state then destroys.
    globalModule().PT = std::move(engine);
    return *globalModule().PT;
}

QString textOf(const uint8_t *data, size_t size)
{
    // Invalid UTF-8 sequences become replacement characters, so any bytes give some text.
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString exportTextOf(const uint8_t *data, size_t size)
{
    // fromRawData does not copy the bytes; they are used only during this decode call.
    return ExportFile::decode(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
}

void check(bool holds, const char *property)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", property);
    // Aborts rather than returns so that libFuzzer reports a crash and keeps the input that caused
    // it.
    std::abort();
}

void checkSame(const QString &expected, const QString &actual, const char *property)
{
    if (expected == actual)
        return;
    const QStringList a = expected.split(QLatin1Char('\n'));
    const QStringList b = actual.split(QLatin1Char('\n'));
    // value gives an empty string past the end of a list, so when one text has extra lines, its
    // first extra line is shown against an empty line.
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i)) {
            std::fprintf(stderr, "line %lld differs:\n  expected: %s\n  actual:   %s\n", qlonglong(i + 1),
                         qPrintable(a.value(i)), qPrintable(b.value(i)));
            break;
        }
    }
    check(false, property);
}

} // namespace brevicor::fuzz

// Some readers ask the application for its folder.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Static so the application lives for the whole process; it is created once, before any input
    // is run.
    static QCoreApplication app(*argc, *argv);
    return 0;
}
