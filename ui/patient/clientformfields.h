#ifndef UI_PATIENT_CLIENTFORMFIELDS_H
#define UI_PATIENT_CLIENTFORMFIELDS_H

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;

// The client's fields of the form, by column of tblPatientInfo. A stored text
// shows whole, however long the field's limit for typing, and a field the user
// leaves alone is saved as it is stored. The limits hold for what is typed: an
// edited text longer than its field's limit is saved cut to it.
class ClientFormFields
{
public:
    struct Line {
        QString column;
        QLineEdit *edit;
        // Names the field in the question about shortening.
        QLabel *label;
    };

    // The line edits' limits are taken as the form gives them.
    ClientFormFields(const QVector<Line> &lines, QTextEdit *notes, QComboBox *gender);

    // The columns of the fields.
    QStringList columns() const;
    // Shows a stored client: its values by column, a NULL one as empty.
    void show(const QVariantMap &stored);
    // Empties the form for a new client: nothing stored, the limits as the form
    // gives them.
    void clear();

    // What a save writes, by column: a field left alone as stored (NULL stays
    // NULL), an edited one as typed, cut to its limit.
    QVariantMap values() const;
    // The edited fields that values() cuts, one line each with their label,
    // their length and their limit.
    QStringList shortenedFields() const;

private:
    struct Field {
        Line line;
        int limit;
    };
    // The form's values as shown now, the gender as its code.
    QVariantMap formTexts() const;
    bool isEdited(const QString &column, const QVariantMap &texts) const;

    QVector<Field> fields;
    QTextEdit *notes;
    QComboBox *gender;
    QVariantMap storedValues;
    // What the form showed of the stored values.
    QVariantMap shownTexts;
};

#endif
