#ifndef UI_MAINWINDOW_PAGENAVIGATION_H
#define UI_MAINWINDOW_PAGENAVIGATION_H

#include "app/screenservices.h"

class MainWindow;
class QPushButton;
class Ui_MainWindow;

// Moving between the pages of the main window: the page shown and the one
// shown before it, Next and Prev, the mark on the current page's button and
// the button states of a session. The main window owns it; its page slots
// hand over to it.
class PageNavigation
{
public:
    PageNavigation(MainWindow &window, Ui_MainWindow &ui);

    // The page shown and the one shown before it (MainScreenIndex), as the
    // page changes recorded them.
    int current() const { return currentPage; }
    int previous() const { return previousPage; }
    // Both are up to date before the stack switches, so the screen being shown
    // finds them set in its show event.
    void show(int page);
    void goBack();
    // The data log of the family of the first slot that has one.
    void showDataLog();
    // The instrument selection from the menu: the pre-fitting page gives up
    // its focus first.
    void showInstrumentSelectionFromMenu();
    void next();
    void prev();
    void highlight(int page);

    // Which navigation buttons and page actions a session offers.
    void enableBeforeDetect();
    void disableMenuBeforeDetect();
    void enableAfterDetect();
    void disableAfterDetect();

private:
    QPushButton *pageButton(int page) const;
    void applyButtonStates(int column);

    MainWindow &window;
    Ui_MainWindow &ui;
    int currentPage = PageBlank;
    int previousPage = PageBlank;
};

#endif
