#ifndef PLATFORM_NOAH_SELECTIONDOCUMENT_H
#define PLATFORM_NOAH_SELECTIONDOCUMENT_H

#include <string>

namespace zerlin
{

// Whether the bytes are a public instrument-selection document NOAH accepts:
// well-formed UTF-8 XML without a document type, whose root element
// HearingInstrumentSelection carries Version="500".
bool isFormat500Selection(const std::string &utf8);

} // namespace zerlin

#endif
