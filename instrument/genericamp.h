#ifndef INSTRUMENT_GENERICAMP_H
#define INSTRUMENT_GENERICAMP_H

#include <QObject>
#include <QString>

// The program's model of the instrument in one slot. It starts empty (amp type
// -1, simulated) and reaches an instrument only through the family driver
// libraries.
class GenericAmp : public QObject {
    Q_OBJECT

public:
    GenericAmp();
    ~GenericAmp() override;

    // AmpTypeCode of the instrument held, -1 for none.
    int ampType() const { return ampType_; }
    void setAmpType(int ampType);
    void setEarIndex(int index) { earIndex = index; }
    int getEarIndex() const { return earIndex; }

    bool hasVC() const;
    float getVCRangeDb() const;
    bool isTelecoilProgram(int program) const;
    QString getModelFamilyAndName() const;
    void restoreDefaults(const QString &programFileName);
    // Closes every family library and the COM object of this slot.
    void closeAll();

    // True while the slot holds no live instrument.
    bool simulated = true;
    // Set once the model's program file has been applied to a Calder instrument.
    bool calderDefaultsApplied = false;

private:
    int ampType_ = -1;
    int earIndex = 0;
};

#endif
