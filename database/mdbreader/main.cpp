// Reads an Access file for krt and sends its tables on standard output in
// the form of mdbstream.h:
//   krt-mdbreader <file>
// The library it reads with writes messages and page dumps to standard output
// and standard error; they all go to standard error, which krt keeps apart
// from the tables. krt runs this as a program of its own so that a file that
// makes the library fail ends this process, not krt.
#include <unistd.h>

#include <QFile>

#include "database/mdbreader/mdbfilereader.h"

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const int tables = dup(STDOUT_FILENO);
    if (tables < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 3;
    const MdbFileReader reader(QFile::decodeName(argv[1]));
    QFile output;
    if (!output.open(tables, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return 3;
    QDataStream stream(&output);
    stream.setVersion(mdbstream::version);
    reader.writeTo(stream);
    return output.flush() && stream.status() == QDataStream::Ok ? 0 : 3;
}
