/*
 * Runs the installer once and returns its UpdateResult as exit code.
 */
#include <QCoreApplication>

#include "tools/enrolla/enrolla.h"

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    return Enrolla().run();
}
