#ifndef TESTS_DATABASE_STEPHOOKS_H
#define TESTS_DATABASE_STEPHOOKS_H

class QSqlDatabase;

// For the programs that the tests of interrupted writes kill: every row the
// connection writes is reported on the output as "row <table>", every commit
// as "commit" just before it happens, and after each the program waits for a
// line on its input, so the test kills it at a step of its choosing.
void reportEveryStep(const QSqlDatabase &database);
// Reports a step of the program's own on its output.
void reportStep(const char *step, const char *what);
// Waits for the test's line; ends the program when its input closes.
void waitForTheParent();

#endif
