/*
 * Prepares an amplifier slot for a program text and sends the same text through any of the three
 * readers, so one test can compare their results. Only the file and factory readers fill the
 * amplifier passed in.
 */
#include "programtextreaders.h"

#include <QFile>

#include "cloud/tidewell.h"
#include "files/pgmhandle.h"
#include "instrument/genericamp.h"
#include "tidewellfixture.h"

void fitForProgramText(GenericAmp &amp, int ampType, const QString &serial, bool live, int programs)
{
    TidewellTest::setInstrument(amp, ampType, serial, live);
    // Comes before the settings below, which would otherwise be overwritten by the defaults.
    amp.restoreDefaults(QString());
    amp.set_a_config_short("AlgVer_Major", 2);
    amp.set_a_config_short("AlgVer_Minor", 1);
    amp.set_a_config_short("VC_Startup", 0);
    // The setting holds the highest program index: 4 programs are stored as 3.
    amp.set_a_config_short("number_of_programs", short(programs - 1));
}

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
    // Reached only for a value outside the enumeration.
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
