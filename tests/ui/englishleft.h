#ifndef TESTS_UI_ENGLISHLEFT_H
#define TESTS_UI_ENGLISHLEFT_H

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// The English words a translated screen must not show: those of the English
// texts the translation file translates, less every word of its translations,
// of the texts it keeps as they are (names, units, numbers) and of the names
// given (the product's, which the window title shows).
QSet<QString> englishWords(const QString &translationFile, const QStringList &names);

// Every text a user sees in the window (labels, buttons, choices, group box
// titles, tabs, header sections, list rows, the menu bar and the window's
// title) that holds one of the words, one line each, "objectName (class):
// what": a text that never went through the translation.
QStringList englishLeft(QWidget *window, const QSet<QString> &words);

#endif
