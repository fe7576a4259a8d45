#include "cloud/tidewell.h"

#include <ctime>

#include <QDateTime>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"

// Documents are filled in one pass per template, so a value that holds "%1" is
// never filled again; every value is XML character data.

namespace
{

QString xmlText(const QString &value)
{
    return value.toHtmlEscaped();
}

// Local time with the offset of local standard time from UTC in whole hours,
// the form the cloud service reads: "2014-03-05T14:07:09 +1:00", " 0:00" at UTC,
// " -5:00" west of it. Daylight saving is left out and a half hour is dropped.
QString creationMoment()
{
    tzset();
    const long hoursEast = -timezone / 3600;
    const QString offset
        = timezone < 0 ? QString(" +%1:00").arg(hoursEast) : QString(" %1:00").arg(hoursEast);
    return QDateTime::currentDateTime().toString(Qt::ISODate).left(19) + offset;
}

QString deviceFragment(const GenericAmp &amp)
{
    return QString("<SerialNumber>%1</SerialNumber><TubeType>%2</TubeType><TipType>%3</TipType>")
        .arg(xmlText(amp.getFullSerialNumber()), xmlText(amp.currentTubingTypeName()),
            xmlText(amp.currentTipVentTypeName()));
}

} // namespace

QString Tidewell::createXML(const QString &slot0Detail, const QString &slot1Detail) const
{
    Log("Tidewell.log", 4) << "createXML()";
    return QString("<?xml version='1.0' encoding='UTF-8'?><HearingProgramResult><ProgramResult>%1%2"
                   "</ProgramResult></HearingProgramResult>")
        .arg(slot0Detail, slot1Detail);
}

QString Tidewell::createXMLOneSide(
    const QString &programData, short side, const QString &serial) const
{
    Log("Tidewell.log", 4) << "createXMLOneSide()";
    return QString("<ProgramDetail ear=\"%1\" "
                   "><Serial>%2</Serial><ProgramData>%3</ProgramData></ProgramDetail>")
        .arg(side == 0 ? "left" : "right", xmlText(serial), xmlText(programData));
}

QString Tidewell::createTqmVersionFile() const
{
    const bool leftFirst = glb_data.isLeftEarFirst();
    const GenericAmp &left = leftFirst ? glb_data.ha1 : glb_data.ha2;
    const GenericAmp &right = leftFirst ? glb_data.ha2 : glb_data.ha1;
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><TQMVersionFile>"
                   "<InitialProgramDate>%1</InitialProgramDate><TQMVersion>%2</TQMVersion>"
                   "<ConfigurationVersion>%3</ConfigurationVersion><Devices><Left>%4</Left>"
                   "<Right>%5</Right></Devices></TQMVersionFile>")
        .arg(xmlText(creationMoment()), xmlText(glb_data.softwareVersion),
            xmlText(glb_data.sealedDateCode()), deviceFragment(left), deviceFragment(right));
}

QString Tidewell::createAdjustmentsXml(short count) const
{
    QString entries;
    for (int i = 0; i <= count; ++i)
        entries += QString("<adjustment id=\"%1\"><path>adjustment%1</path></adjustment>").arg(i);
    return QString(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><adjustments count=\"%1\">%2"
        "</adjustments>")
        .arg(QString::number(count), entries);
}
