#ifndef TESTS_CLOUD_PROGRAMTEXTREADERS_H
#define TESTS_CLOUD_PROGRAMTEXTREADERS_H

#include <QString>

class GenericAmp;
class Tidewell;

// The readers of a Cadmo or Miravo program text: the cloud session reader
// (into the slot that side 1 selects), the PGM program file and the factory
// parameter file (written to "factory.pgm" in the working folder).
enum class TextReader { CloudSession, ProgramFile, FactoryFile };

inline constexpr TextReader textReaders[]
    = { TextReader::CloudSession, TextReader::ProgramFile, TextReader::FactoryFile };

// A Cadmo or Miravo slot with its serial number, live or simulated: the
// family's defaults, what a detected instrument adds to them (the algorithm
// version and, which the Miravo's defaults lack, the start-up volume) and the
// number of programs given.
void fitForProgramText(
    GenericAmp &amp, int ampType, const QString &serial, bool live, int programs);

// The reader's result code.
int readProgramText(Tidewell &tidewell, TextReader reader, const QString &text, GenericAmp &amp);
const char *textReaderName(TextReader reader);

#endif
