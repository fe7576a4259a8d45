#ifndef UI_PATIENT_PATIENTPERSONALINFO_H
#define UI_PATIENT_PATIENTPERSONALINFO_H

#include <QWidget>

class QComboBox;

// The client record screen.
class patientPersonalInfo : public QWidget {
    Q_OBJECT

public:
    explicit patientPersonalInfo(QWidget *parent = nullptr);

    // Gender code of the current client: from the client table, or from the form
    // in the reduced mode of manufacturer id 39.
    int getGender() const;

private:
    QComboBox *genderBox;
};

#endif
