#ifndef TESTS_DATABASE_OTHERPROGRAM_H
#define TESTS_DATABASE_OTHERPROGRAM_H

#include <QSqlDatabase>
#include <QString>

// Another program that holds a database file's write lock from its
// construction until it lets go.
class OtherProgram {
public:
    explicit OtherProgram(const QString &path);
    ~OtherProgram();
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    void letGo();

private:
    QSqlDatabase database;
};

#endif
