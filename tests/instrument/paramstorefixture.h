#ifndef TESTS_INSTRUMENT_PARAMSTOREFIXTURE_H
#define TESTS_INSTRUMENT_PARAMSTOREFIXTURE_H

#include <string>

#include <QMap>
#include <QString>

#include "tests/instrument/genericampfixture.h"

// A slot over the fake family libraries with its parameter store in view: the
// maps of the current family and the records of the slot's log files.
class ParamStoreTest : public GenericAmpTest
{
public:
    void SetUp() override;
    void TearDown() override;

    // The bytes that the fake library copies into the record of its next read.
    void fillOf(const std::string &baseName, const std::string &bytes);
    QMap<QString, int> programOf(int program) const;
    QMap<QString, int> config() const;
    // The records of the slot's (slot 0's) copy of the file; the file is removed.
    static QString slotRecords(const char *file);
};

#endif
