#ifndef TESTS_FITTING_FAKEPROGRAMPARAMETERS_H
#define TESTS_FITTING_FAKEPROGRAMPARAMETERS_H

#include <QHash>
#include <QSet>
#include <QStringList>

#include "fitting/quickfitslot.h"

// A slot's parameter maps as the store keeps them: reads and writes limited to
// the parameter catalogue's range with the store's clamp record, -2 for an
// absent name, a write adding the name. Every read, write and clamp is recorded.
class FakeProgramParameters : public CorrectionSlot
{
public:
    int type = -1;
    int ear = 0;
    int model = 0;
    int manufacturer = 0;
    QSet<int> telecoilPrograms;
    QString familyAndName = "Family -> Model";
    QHash<QString, QString> ceilings;
    QHash<QString, QString> telecoilCeilings;
    ProgramParameterMaps maps;

    // "program:name" per read, "program:name=value asked" per write, and the
    // store's "ampParamValidate(...)" records.
    QStringList reads;
    QStringList writes;
    QStringList clamps;

    QMap<QString, int> &program(int number) { return maps[number][type]; }
    void forget();

    int ampType() override { return type; }
    int get_a_param(int program, const QString &name) override;
    void set_a_param(short program, const QString &name, int value) override;
    int getEarIndex() override { return ear; }
    int getModelId() override { return model; }
    int manufacturerId() override { return manufacturer; }
    bool isTelecoilProgram(int program) override { return telecoilPrograms.contains(program); }
    QString getModelFamilyAndName() override { return familyAndName; }
    const QHash<QString, QString> &matrixGainCeilings() override { return ceilings; }
    const QHash<QString, QString> &telecoilMatrixGainCeilings() override
    {
        return telecoilCeilings;
    }

private:
    int validated(const QString &name, int value);
};

#endif
