#ifndef TESTS_DATABASE_MESSAGEWATCHER_H
#define TESTS_DATABASE_MESSAGEWATCHER_H

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// While it lives, every message box that opens is noted as "title | text" and
// closed with the button of the given caption ("Ok" by default), or without
// one when it has no such button.
class MessageWatcher : public QObject {
    Q_OBJECT

public:
    explicit MessageWatcher(const QString &answer = "Ok");

    QStringList messages;

private:
    void closeOpenBox();

    QString answer;
    QTimer timer;
};

#endif
