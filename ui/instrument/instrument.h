#ifndef UI_INSTRUMENT_INSTRUMENT_H
#define UI_INSTRUMENT_INSTRUMENT_H

#include <QString>
#include <QWidget>

// The instrument selection screen.
class Instrument : public QWidget {
    Q_OBJECT

public:
    explicit Instrument(QWidget *parent = nullptr);

    // True when a family is selected for at least one of the two sides.
    bool isAnyModelSelected() const;
    // Puts both slots into simulation with no instrument chosen.
    void clickSimulate();

private:
    QString leftSelection;
    QString rightSelection;
};

#endif
