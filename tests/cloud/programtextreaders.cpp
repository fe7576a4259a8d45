#include "programtextreaders.h"

#include <QFile>

#include "cloud/tidewell.h"
#include "files/pgmhandle.h"
#include "instrument/genericamp.h"

int readProgramText(Tidewell &tidewell, TextReader reader, const QString &text, GenericAmp &amp)
{
    switch (reader) {
    case TextReader::CloudSession:
        return tidewell.readPgmForSimulation(text, 1);
    case TextReader::ProgramFile:
        return PGMHandle::ReadPGM(text, &amp, -1);
    case TextReader::FactoryFile: {
        QFile file("factory.pgm");
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text.toLatin1());
        file.close();
        return amp.openCadmoMiravoPgmFile("factory.pgm");
    }
    }
    return -100;
}

const char *textReaderName(TextReader reader)
{
    switch (reader) {
    case TextReader::CloudSession:
        return "cloud session";
    case TextReader::ProgramFile:
        return "program file";
    case TextReader::FactoryFile:
        return "factory file";
    }
    return "";
}
