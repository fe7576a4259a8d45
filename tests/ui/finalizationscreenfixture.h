#ifndef TESTS_UI_FINALIZATIONSCREENFIXTURE_H
#define TESTS_UI_FINALIZATIONSCREENFIXTURE_H

class Finalization;
class FinalizationScreen;
class MainWindow;

// The main window on its finalization page, once the page is shown.
FinalizationScreen &showFinalization(MainWindow &window);
// The page of a slot: side 0 in the left frame, side 1 in the right one.
Finalization &pageOf(FinalizationScreen &screen, int side);

#endif
