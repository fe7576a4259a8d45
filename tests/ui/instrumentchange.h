#ifndef TESTS_UI_INSTRUMENTCHANGE_H
#define TESTS_UI_INSTRUMENTCHANGE_H

#include <QtTest>

#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"

// Who tells the screens that the instruments changed: the instrument screen,
// whose signal the main window passes on, or the main window itself (its
// programming-interface actions).
enum class InstrumentChangeFrom { InstrumentScreen, Window };
Q_DECLARE_METATYPE(InstrumentChangeFrom)

inline void addInstrumentChangeSenders()
{
    QTest::addColumn<InstrumentChangeFrom>("sender");
    QTest::newRow("from the instrument screen") << InstrumentChangeFrom::InstrumentScreen;
    QTest::newRow("from the window") << InstrumentChangeFrom::Window;
}

inline void announceInstrumentChange(MainWindow &window, InstrumentChangeFrom sender)
{
    if (sender == InstrumentChangeFrom::InstrumentScreen)
        emit window.instrumentScreen()->instrumentChanged();
    else
        emit window.instrumentChanged();
}

#endif
