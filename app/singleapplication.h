#ifndef APP_SINGLEAPPLICATION_H
#define APP_SINGLEAPPLICATION_H

#include <QApplication>

class SingleApplicationData;

// The application object. Its construction keeps a second copy of the program
// from running: a later copy knocks on the first copy's local server and ends
// with exit code 0; the first copy then tells the user it is already running.
class SingleApplication : public QApplication
{
    Q_OBJECT

public:
    SingleApplication(int &argc, char **argv);
    ~SingleApplication() override;

    // The name under which the copies find each other: organisation and application
    // name without characters outside [\w\-. ], made per user.
    static QString instanceKey();

signals:
    void showUp();

public slots:
    void slotConnectionEstablished();

private:
    bool becomeFirstCopy(const QString &key);
    bool reachFirstCopy(const QString &key);
    bool reapStaleSegment();

    SingleApplicationData *d;
};

#endif
