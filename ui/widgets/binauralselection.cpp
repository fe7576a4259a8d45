#include "ui/widgets/binauralselection.h"

#include <QTimer>

#include "app/quilldata.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"

bool binauralSelectionAllowsPage(const QString &title, const QString &text)
{
    const int selection = glb_data.binauralSelectionState();
    if (selection == 2)
        MsgBox::warning("Instrument selection", glb_mainWindow, title, text, false);
    if (selection != 1 && selection != 2)
        return true;
    QTimer::singleShot(0, glb_mainWindow, &MainWindow::when_butInstrumentSelection_clicked);
    return false;
}
