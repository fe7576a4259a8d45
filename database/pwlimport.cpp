#include "database/pwlimport.h"

#include <utility>

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlRecord>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "database/clienttables.h"
#include "database/familytables.h"
#include "database/pwlaccesssource.h"
#include "database/tableinserter.h"
#include "database/writetransaction.h"
#include "instrument/amptypecode.h"
#include "instrument/modellibrary.h"

namespace
{

void step(ProgressSink *progress)
{
    if (progress)
        progress->next(1);
}

quint32 secondsOf(const QDateTime &moment)
{
    if (!moment.isValid())
        return PwlImport::invalidTime;
    const qint64 seconds = moment.toSecsSinceEpoch();
    return seconds < 0 || seconds >= qint64(PwlImport::invalidTime) ? PwlImport::invalidTime
                                                                    : quint32(seconds);
}

// The target table's empty row with the older row's like-named values, its
// first column left out.
QSqlRecord likeNamedRow(const QSqlDatabase &database, const QString &table, const QSqlRecord &older)
{
    QSqlRecord row = database.record(table);
    for (int i = 1; i < older.count(); ++i)
        if (row.contains(older.fieldName(i)))
            row.setValue(older.fieldName(i), older.value(i));
    return row;
}

bool addRow(
    QSqlDatabase &database, const QString &table, const QSqlRecord &row, QVariant *newId = nullptr)
{
    TableInserter inserter(database, table, TableInserter::sharedColumns(row, row, false));
    const bool added = inserter.insert(row);
    if (newId)
        *newId = inserter.lastInsertId();
    return added;
}

void setIfPresent(QSqlRecord &row, const QString &column, const QVariant &value)
{
    if (row.contains(column))
        row.setValue(column, value);
}

QString notesOf(const QSqlRecord &client)
{
    return sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "Physician: "))
        + client.value("Physician").toString() + "\n"
        + sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "Policy Number: "))
        + client.value("PolicyNumber").toString() + "\n"
        + sessionDatabaseText(QT_TRANSLATE_NOOP("DatabaseFunctions", "Insurance company: "))
        + client.value("InsuranceCompany").toString();
}

// A point of an audiogram row: its level and whether it was masked. A point
// without value, -20 or an empty cell in the older database, has none.
struct AudiogramPoint {
    bool hasValue = false;
    int level = 0;
    bool masked = false;
};

// The four curves of an audiogram row: left and right air conduction, left and
// right bone conduction, 11 points each.
struct AudiogramCurves {
    AudiogramPoint points[4][11] = {};
};

const char *const curveWords[4] = { "ACL", "ACR", "BCL", "BCR" };
// The character codes of X, O, > and <: the plain symbol of each curve.
const int plainMarkers[4] = { 88, 79, 62, 60 };

AudiogramCurves curvesOf(const QSqlRecord &audiogram, ProgressSink *progress)
{
    static const QRegularExpression digits("([0-9]{1,})");
    AudiogramCurves curves;
    for (int i = 0; i < audiogram.count(); ++i) {
        const QString name = audiogram.fieldName(i);
        const QRegularExpressionMatch match = digits.match(name);
        const int index = match.hasMatch() ? match.captured(1).toInt() : 0;
        QString markerName = name;
        markerName.insert(qMax(0, name.size() - (index == 10 ? 2 : 1)), 'M');
        const int marker = audiogram.value(markerName).toInt();
        step(progress);
        // An index past the eleven points is passed over, not written beyond the curve.
        if (name.contains('M') || index > 10 || audiogram.value(i).toString().isEmpty())
            continue;
        const int value = audiogram.value(i).toInt();
        for (int curve = 0; curve < 4; ++curve) {
            if (!name.contains(QLatin1String(curveWords[curve])))
                continue;
            // Any marker but the curve's plain symbol is a masked point.
            curves.points[curve][index]
                = AudiogramPoint { value != -20, value, marker != plainMarkers[curve] };
            break;
        }
    }
    return curves;
}

// A point as the session database stores it: the level, "m" after a masked
// one, -15 for a point without value. The points go into the current form at
// once, not through the older value form: that form reads 0 as a point
// without value and a negative level as a masked one, so a measured threshold
// of 0 dB would be lost and -5 or -10 dB would come back as masked 5 or 10.
QString pointText(const AudiogramPoint &point)
{
    if (!point.hasValue)
        return "-15";
    return QString::number(point.level) + (point.masked ? "m" : "");
}

// Two ears of 13 values: point 0 twice, then points 0 to 10.
QString valueText(const AudiogramPoint *first, const AudiogramPoint *second)
{
    QStringList texts;
    for (const AudiogramPoint *curve : { first, second }) {
        texts << pointText(curve[0]) << pointText(curve[0]);
        for (int point = 0; point < 11; ++point)
            texts << pointText(curve[point]);
    }
    return texts.join(',');
}

} // namespace

PwlImport::PwlImport(const QSqlDatabase &database)
    : database(database)
{
}

// A file that is not the older database reads as one without rows, so the
// import still takes its steps and refreshes the client list.
QString PwlImport::importPWLdatabase(ProgressSink *progress, const QString &path)
{
    PwlAccessSource file(path);
    QString problem = file.problem();
    if (problem.isEmpty() && !file.hasTable("Client"))
        problem = sessionDatabaseText(QT_TRANSLATE_NOOP(
            "DatabaseFunctions", "The file is not a PWL database: it has no Client table."));
    if (!importFrom(file, progress) && problem.isEmpty())
        problem = sessionDatabaseText(QT_TRANSLATE_NOOP(
            "DatabaseFunctions", "Its clients cannot be stored in the database."));
    return problem;
}

bool PwlImport::importFrom(PwlSource &source, ProgressSink *progress)
{
    step(progress);
    fillPWLTableMap();
    QFile::remove("KRTimportErrors.log");
    clientsFound = 0;
    clientsStored = 0;
    bool writable = database.isValid();
    if (writable) {
        const QVector<QSqlRecord> clients = source.select("Client", {});
        clientsFound = clients.size();
        for (int i = 0; writable && i < clients.size(); ++i) {
            const ClientOutcome outcome = importClient(source, clients[i], progress);
            writable = outcome != ClientOutcome::DatabaseUnwritable;
            clientsStored += outcome == ClientOutcome::Stored ? 1 : 0;
        }
    }
    step(progress);
    refreshClientList();
    return writable && clientsStored == clientsFound;
}

void PwlImport::fillPWLTableMap()
{
    // The older program named its tables of a family "Fitting" and "Device"
    // with the family's own word.
    using namespace AmpTypeCode;
    const std::pair<int, const char *> families[] = {
        { typeVO1, "VX" },
        { typeDO2, "DO2" },
        { typeVX3, "VX3" },
        { typeBrisko, "Brisko" },
        { typeHalcyra450, "Halcyra450" },
        { typeTarn, "Tarn" },
        { typeCadmo, "Cadmo" },
        { typeTarnNr, "TarnNR" },
        { typeHalcyra, "Halcyra" },
        { typeVelion4, "Velion4" },
        { typeVelion8, "Velion8" },
        { typeVelion16, "Velion16" },
        { typeVelion6, "Velion6" },
    };
    for (const auto &[code, word] : families) {
        const FamilyTables &family = *familyTablesOf(code);
        pwlTableMap.insert(family.fittingTable, QString("Fitting") + word);
        pwlTableMap.insert(family.configTable, QString("Device") + word);
    }
}

quint32 PwlImport::parsePWLDateTime(QVariant &value, int extraSeconds)
{
    // A value of the database's date type is no text: its own text form is
    // ISO's, which none of the text patterns would read.
    const bool dateType = value.type() == QVariant::DateTime || value.type() == QVariant::Date;
    const QString text = dateType ? QString() : value.toString();
    if (text.contains('/'))
        return secondsOf(QDateTime::fromString(text, "M/dd/yyyy h:mm:ss AP"));
    if (text.contains('.'))
        return secondsOf(QDateTime::fromString(text, "dd.MM.yyyy h:mm:ss AP"));
    if (text.contains('-'))
        return secondsOf(QDateTime::fromString(text + "M", "yyyy-MM-dd h:mm:ss AP"));
    const QDateTime moment = value.toDateTime();
    return secondsOf(moment.isValid() ? moment.addSecs(extraSeconds) : moment);
}

PwlImport::ClientOutcome PwlImport::importClient(
    PwlSource &source, const QSqlRecord &client, ProgressSink *progress)
{
    const QString olderNumber = client.value("ClientNumber").toString();
    // One transaction per client: what was stored before an interruption stays,
    // and a client of whom one row cannot be stored is not stored at all.
    WriteTransaction transaction(database);
    if (!transaction.isActive())
        return ClientOutcome::DatabaseUnwritable;
    const int clientNumber = addClient(client);
    step(progress);
    bool complete = clientNumber > 0;
    if (complete) {
        for (const QSqlRecord &session : source.select("Session",
                 { { "ClientNumber", olderNumber }, { "SessionID", "Audiogram", false } }))
            complete
                = importSession(source, olderNumber, clientNumber, session, progress) && complete;
        for (const QSqlRecord &audiogram :
            source.select("Audiogram", { { "ClientNumber", olderNumber } }))
            complete = importAudiogram(audiogram, clientNumber, progress) && complete;
    }
    step(progress);
    return complete && transaction.commit() ? ClientOutcome::Stored : ClientOutcome::NotStored;
}

int PwlImport::addClient(const QSqlRecord &client)
{
    QSqlRecord row = likeNamedRow(database, "tblPatientInfo", client);
    row.setValue("FirstName", client.value("FirstName"));
    row.setValue("LastName", client.value("LastName"));
    row.setValue("ZipCode", client.value("Zip"));
    row.setValue("Town", client.value("City"));
    row.setValue("SocialNumber", client.value("SSNumber"));
    row.setValue("PhoneNumber", client.value("HomePhone"));
    const QDate birthday = client.value("DOB").toDate();
    row.setValue("BirthDay",
        birthday.isValid() ? QLocale::system().toString(birthday, "ddd MMM d yyyy") : QString());
    const QString sex = client.value("Sex").toString();
    if (sex.isEmpty())
        row.setValue("Gender", 2);
    else if (sex.toInt() == 0 || sex.toInt() == 1)
        row.setValue("Gender", sex.toInt() + 1);
    row.setValue("Notes", notesOf(client));
    QVariant id;
    return addRow(database, "tblPatientInfo", row, &id) ? id.toInt() : 0;
}

bool PwlImport::importSession(PwlSource &source, const QString &olderNumber, int clientNumber,
    const QSqlRecord &session, ProgressSink *progress)
{
    const QString sessionId = session.value("SessionID").toString();
    QVariant dateTime = session.value("DateTime");
    const quint32 sessionTime = parsePWLDateTime(dateTime, sessionId.right(7).toInt());
    step(progress);
    const QVector<QSqlRecord> devices
        = source.select("Device", { { "ClientNumber", olderNumber } });
    bool added = addInstrumentRows(
        devices.isEmpty() ? QSqlRecord() : devices.first(), clientNumber, sessionTime);
    for (auto entry = pwlTableMap.cbegin(); entry != pwlTableMap.cend(); ++entry) {
        const QVector<QSqlRecord> rows = source.select(
            entry.value(), { { "ClientNumber", olderNumber }, { "SessionID", sessionId } });
        step(progress);
        for (const QSqlRecord &older : rows) {
            step(progress);
            QSqlRecord row = likeNamedRow(database, entry.key(), older);
            setIfPresent(row, "ClientNumber", clientNumber);
            setIfPresent(row, "ProgramNumber", older.value("Memory"));
            setIfPresent(row, "WhichEar", older.value("Ear"));
            setIfPresent(row, "EnvMod", "-1");
            setIfPresent(row, "StorageTime", qint64(sessionTime));
            added = addRow(database, entry.key(), row) && added;
        }
    }
    return added;
}

bool PwlImport::addInstrumentRows(const QSqlRecord &device, int clientNumber, quint32 sessionTime)
{
    bool added = true;
    for (int whichEar : { 1, 0 }) {
        QSqlRecord row = database.record("tblPatientInstruments");
        row.setValue("ClientNumber", clientNumber);
        row.setValue("StorageTime", qint64(sessionTime));
        row.setValue("WhichEar", whichEar);
        row.setValue("SerialNumber",
            device.value(whichEar == 0 ? "SerialNumber_Left" : "SerialNumber_Right"));
        row.setValue("ModellID", 0);
        // The older program stored no model: the row takes what the model
        // library gives for the model id 0.
        // A name the library lacks is stored as an empty text, not as NULL.
        const ModelLibrary &library = glb_data.modelLibrary;
        const auto text = [](const QString &name) { return name.isNull() ? QString("") : name; };
        row.setValue("AmpType", library.ampTypeForId(0));
        row.setValue("AmpModelName", text(library.modelNameForId(0)));
        row.setValue("ReceiverName", text(library.receiverNameForId(0)));
        row.setValue("MicrophoneName", text(library.microphoneNameForId(0)));
        row.setValue("PageIndex", 1);
        added = addRow(database, "tblPatientInstruments", row) && added;
    }
    return added;
}

bool PwlImport::importAudiogram(
    const QSqlRecord &audiogram, int clientNumber, ProgressSink *progress)
{
    step(progress);
    const AudiogramCurves curves = curvesOf(audiogram, progress);
    step(progress);
    QSqlRecord row = database.record("tblAudiograms");
    const AudiogramPoint noCurve[11] = {};
    row.setValue("ACValues", valueText(curves.points[0], curves.points[1]));
    row.setValue("BCValues", valueText(curves.points[2], curves.points[3]));
    row.setValue("UCValues", valueText(noCurve, noCurve));
    row.setValue("Client_ID", clientNumber);
    row.setValue("audiogram_date", qint64(secondsOf(audiogram.value("DateTime").toDateTime())));
    return addRow(database, "tblAudiograms", row);
}
