#include "support/TestListener.h"

#include "shell/Application.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own application object, so that an error thrown out of
    // an event meets the last-chance handler as it does for the user.
    brevicor::Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    brevicor::test::installListener();
    return RUN_ALL_TESTS();
}
