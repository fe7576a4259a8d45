#ifndef TESTS_INSTRUMENT_GENERICAMPFIXTURE_H
#define TESTS_INSTRUMENT_GENERICAMPFIXTURE_H

#include <map>
#include <memory>
#include <string>

#include "instrument/genericamp.h"
#include "platform/sharedlibrary.h"
#include "tests/instrument/wrapperfixture.h"

// A slot built in a fresh working folder with logging on, whose wrappers bind
// the fake family libraries. The fakes are reached by base name; the global
// data object's channel and write preferences start neutral.
class GenericAmpTest : public WrapperTest
{
public:
    void SetUp() override;
    void TearDown() override;

    // The fake library of the base name ("VXdriver", "TarnNR" ...).
    platform::SharedLibrary &fakeOf(const std::string &baseName);
    void answerOf(const std::string &baseName, int16_t result, int16_t out = 0);
    std::string callsOf(const std::string &baseName);
    // Forgets every fake's calls and answers and every log file.
    void clearAll();

    std::unique_ptr<GenericAmp> amp;

private:
    std::map<std::string, std::unique_ptr<platform::SharedLibrary>> fakes;
};

// The base names of the thirteen family libraries, in the slot's member order.
extern const char *const familyBaseNames[13];

#endif
