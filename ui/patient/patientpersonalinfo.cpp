#include "ui/patient/patientpersonalinfo.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QVariant>

#include "app/quilldata.h"

patientPersonalInfo::patientPersonalInfo(QWidget *parent)
    : QWidget(parent)
    , genderBox(new QComboBox(this))
{
    genderBox->setObjectName("genderBox");
}

int patientPersonalInfo::getGender() const
{
    if (glb_data.manufacturerId() == 39)
        return genderBox->currentData().toInt();
    if (!glb_data.dbConnection)
        return 0;
    QSqlQuery query(*glb_data.dbConnection);
    query.prepare("Select Gender from tblPatientInfo Where Id = :Client_Id");
    query.bindValue(":Client_Id", glb_data.currentPatientID.toInt());
    if (query.exec() && query.next())
        return query.value(0).toInt();
    return 0;
}
