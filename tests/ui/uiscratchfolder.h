#ifndef TESTS_UI_UISCRATCHFOLDER_H
#define TESTS_UI_UISCRATCHFOLDER_H

#include <QString>

// A fresh working folder per test, which is also the user's configuration home,
// and the global names that the settings file is named after.
class UiScratchFolder
{
public:
    void enter();
    void leave();

private:
    QString folder;
};

#endif
