#ifndef APP_HELPCOLLECTIONS_H
#define APP_HELPCOLLECTIONS_H

#include <QString>

// The user's local application-data folder; empty when the system names none.
QString localAppDataFolder();

// Deletes the help viewer's cached copies of the collections, so that the viewer
// builds them again from the program's collection (after an update or a change of
// language). Only files of the viewer's cache folder are deleted.
void removeStaleHelpCollections();

#endif
