/*
 * Runs the benchmarks the command line selects under a Qt core application.
 */
#include "support/Ratios.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return brevicor::bench::runBenchmarks(argc, argv);
}
