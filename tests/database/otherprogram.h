#ifndef TESTS_DATABASE_OTHERPROGRAM_H
#define TESTS_DATABASE_OTHERPROGRAM_H

#include <QSqlDatabase>
#include <QString>

// Another program that holds a database file's lock from its construction
// until it lets go: the write lock, or the read lock of a transaction that has
// read the instrument rows (which lets a writer start but not commit).
class OtherProgram
{
public:
    enum class Hold { write, read };
    explicit OtherProgram(const QString &path, Hold hold = Hold::write);
    ~OtherProgram();
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    void letGo();

private:
    QSqlDatabase database;
};

#endif
