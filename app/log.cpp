/*
 * Appends one timestamped record per logging statement to a topic file, or does nothing when
 * records are switched off. The constructors settle the run-wide switch first and open the file
 * only if records are kept; otherwise the shared pointer stays null and the stream operators
 * return without formatting. Copies write to the same stream, and the last one destroyed flushes
 * and closes it. The map operators meet in one template that sorts the names and gathers related
 * values on one line.
 */
#include "app/log.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cmath>

#include "app/paramnameorder.h"

namespace
{

// 0 not yet decided, 1 records are kept, 2 records are discarded.
int logSwitch = 0;

QString topicFileName(const QString &fileName, int side)
{
    if (side == 0)
        return "leftUi--" + fileName;
    if (side == 1)
        return "rightUi--" + fileName;
    return fileName;
}

QString vectorField(float value)
{
    // Rounds to hundredths before the format cuts to one decimal: 12.344 becomes 1234, then 12.34,
    // and prints as 12.3. The widest clamped value, -9999.0, takes seven of the eight columns, so
    // neighbouring fields keep a space between them.
    double rounded = std::floor(value * 100.0f + 0.5f) / 100.0;
    rounded = std::clamp(rounded, -9999.0, 9999.0);
    return QString::asprintf("%8.1f", rounded);
}

// C1_TK and C12_TK share the group C_TK.
QString groupName(const QString &key)
{
    static const QRegularExpression digits("\\d+");
    return QString(key).remove(digits);
}

} // namespace

// Held jointly by a record and its copies; the count starts at one for the record that opened the
// file.
struct Log::Shared {
    QTextStream stream;
    int references = 1;
};

void Log::decideSwitch()
{
    // The file system is asked once; later records reuse the answer, even if the working folder
    // changes.
    if (logSwitch == 0)
        logSwitch = QFile::exists("qqq") ? 1 : 2;
}

bool Log::enabled()
{
    decideSwitch();
    return logSwitch == 1;
}

void Log::resetSwitchForTest()
{
    logSwitch = 0;
}

Log::Log(const QString &fileName, int side)
    : shared(nullptr)
    , file(nullptr)
{
    decideSwitch();
    // Logging off: the record is dropped before anything is formatted and no
    // file is touched.
    if (logSwitch != 2)
        open(fileName, side);
}

Log::Log(const char *fileName, int side)
    : shared(nullptr)
    , file(nullptr)
{
    decideSwitch();
    // The name of a record that is dropped is not even made a text.
    if (logSwitch != 2)
        open(QString::fromUtf8(fileName), side);
}

void Log::open(const QString &fileName, int side)
{
    shared = new Shared;
    file = new QFile(topicFileName(fileName, side));
    file->open(QIODevice::Append | QIODevice::Text);
    shared->stream.setDevice(file);
    shared->stream.setCodec("UTF-8");
    // The line break comes first, so a record's last line stays unterminated until the next record
    // begins.
    shared->stream << '\n' << QDateTime::currentDateTime().toString("[yyyy-MM-ddThh:mm:ss.zzz] ");
}

Log::Log(const Log &other)
    : shared(other.shared)
    , file(other.file)
{
    if (shared)
        ++shared->references;
}

Log::~Log()
{
    // An earlier copy only lowers the count; the last one goes on to release the stream and the
    // file.
    if (!shared || --shared->references > 0)
        return;
    shared->stream.flush();
    // The stream holds a plain pointer to the file, so it must go before the file does.
    delete shared;
    delete file;
}

Log &Log::operator<<(const char *text)
{
    if (!shared)
        return *this;
    shared->stream << QString::fromLatin1(text);
    return *this;
}

Log &Log::operator<<(const QString &text)
{
    if (!shared)
        return *this;
    shared->stream << text;
    return *this;
}

QString Log::escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph)
                out += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
            else
                out += c;
        }
    }
    return out;
}

Log &Log::operator<<(bool value)
{
    if (!shared)
        return *this;
    shared->stream << (value ? "true" : "false");
    return *this;
}

Log &Log::operator<<(int value)
{
    if (!shared)
        return *this;
    shared->stream << QString::number(value);
    return *this;
}

Log &Log::operator<<(long value)
{
    if (!shared)
        return *this;
    shared->stream << QString::number(value);
    return *this;
}

Log &Log::operator<<(short value)
{
    if (!shared)
        return *this;
    shared->stream << QString::number(value);
    return *this;
}

Log &Log::operator<<(double value)
{
    if (!shared)
        return *this;
    // Six significant digits at most: 1234567 is written as 1.23457e+06.
    shared->stream << QString::asprintf("%g", value);
    return *this;
}

Log &Log::operator<<(float value)
{
    return *this << static_cast<double>(value);
}

Log &Log::operator<<(const QVector<float> &values)
{
    if (!shared)
        return *this;
    for (int i = 0; i < values.size(); ++i) {
        // Also true for index 0, so the values start on a line of their own, sixteen to a line.
        if (i % 16 == 0)
            shared->stream << '\n';
        shared->stream << vectorField(values[i]);
    }
    return *this;
}

template <typename Map> Log &Log::writeNameValues(const Map &values)
{
    if (!shared)
        return *this;
    // A hash gives its keys in no fixed order; the sort below makes records comparable and brings
    // the names of a group together.
    QStringList keys = values.keys();
    // Names the order holds equal (C1_TK and CR1_TK) keep the map's order.
    std::stable_sort(keys.begin(), keys.end(), paramNameLessThan);
    QString previousGroup;
    for (int i = 0; i < keys.size(); ++i) {
        const QString group = groupName(keys[i]);
        // Only the first name of a group is printed: C1_TK = 3 and C2_TK = 5 give "C1_TK = 3  5".
        // The test for index 0 is needed because a name made of digits alone has an empty group,
        // equal to the initial previousGroup.
        if (i == 0 || group != previousGroup)
            shared->stream << "\n  " << keys[i] << " = ";
        else
            shared->stream << "  ";
        shared->stream << QString::number(values.value(keys[i]));
        previousGroup = group;
    }
    shared->stream << '\n';
    return *this;
}

Log &Log::operator<<(const QMap<QString, short> &values)
{
    return writeNameValues(values);
}

Log &Log::operator<<(const QHash<QString, short> &values)
{
    return writeNameValues(values);
}

Log &Log::operator<<(const QMap<QString, long> &values)
{
    return writeNameValues(values);
}

Log &Log::operator<<(const QHash<QString, long> &values)
{
    return writeNameValues(values);
}
