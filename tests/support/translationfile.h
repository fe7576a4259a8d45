#ifndef TESTS_SUPPORT_TRANSLATIONFILE_H
#define TESTS_SUPPORT_TRANSLATIONFILE_H

#include <QList>
#include <QString>

// One message of a Qt translation file (.ts), as lupdate writes it.
struct TranslationMessage {
    QString context;
    QString source;
    QString translation;
    QString type; // the translation's type: "unfinished", "vanished", "obsolete" or empty
};

// The messages of the file in file order; none when it cannot be read, and
// those before the fault when it is no well-formed XML.
QList<TranslationMessage> readTranslationFile(const QString &path);

#endif
