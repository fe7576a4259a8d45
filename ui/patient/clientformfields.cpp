/*
 * Moves a client's values between a stored record and the form's widgets, and works out what a
 * save writes. show() keeps both the stored values and the texts the widgets made of them;
 * values() and shortenedFields() later compare the widgets with those texts to tell edited fields
 * from untouched ones.
 */
#include "ui/patient/clientformfields.h"

#include <algorithm>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace
{

const char *const notesColumn = "Notes";
const char *const genderColumn = "Gender";

} // namespace

ClientFormFields::ClientFormFields(const QVector<Line> &lines, QTextEdit *notes, QComboBox *gender)
    : notes(notes)
    , gender(gender)
{
    // The limit is remembered here because show() may raise the edit's own maximum length, after
    // which the form's figure could not be read back.
    for (const Line &line : lines)
        fields.append({ line, line.edit->maxLength() });
}

QStringList ClientFormFields::columns() const
{
    QStringList names { notesColumn, genderColumn };
    for (const Field &field : fields)
        names << field.line.column;
    return names;
}

void ClientFormFields::show(const QVariantMap &stored)
{
    storedValues = stored;
    for (const Field &field : fields) {
        const QString text = stored.value(field.line.column).toString();
        // The maximum is raised before setText(), which would otherwise cut the text: with a limit
        // of 20 and 35 stored characters the edit allows 35.
        field.line.edit->setMaxLength(std::max(field.limit, int(text.size())));
        field.line.edit->setText(text);
    }
    notes->setPlainText(stored.value(notesColumn).toString());
    gender->setCurrentIndex(stored.value(genderColumn).toString() == "1" ? 0 : 1);
    // Read back from the widgets rather than copied from stored, because a widget can show a value
    // in another form, such as NULL as an empty text.
    shownTexts = formTexts();
}

void ClientFormFields::clear()
{
    // With nothing stored, isEdited() holds for every column, so values() returns what the form
    // shows, within the limits.
    storedValues.clear();
    for (const Field &field : fields) {
        field.line.edit->setMaxLength(field.limit);
        field.line.edit->clear();
    }
    notes->clear();
    gender->setCurrentIndex(1);
    shownTexts.clear();
}

QVariantMap ClientFormFields::formTexts() const
{
    QVariantMap texts;
    for (const Field &field : fields)
        texts.insert(field.line.column, field.line.edit->text());
    texts.insert(notesColumn, notes->toPlainText());
    texts.insert(genderColumn, QString::number(gender->currentData(Qt::UserRole).toInt()));
    return texts;
}

// A field shows what it showed of the stored value until the user changes it.
bool ClientFormFields::isEdited(const QString &column, const QVariantMap &texts) const
{
    return !storedValues.contains(column) || texts.value(column) != shownTexts.value(column);
}

QVariantMap ClientFormFields::values() const
{
    const QVariantMap texts = formTexts();
    QVariantMap values = texts;
    for (auto value = values.begin(); value != values.end(); ++value)
        if (!isEdited(value.key(), texts))
            value.value() = storedValues.value(value.key());
    // Only edited fields are cut: with a limit of 20, a stored text of 35 characters left alone is
    // written whole, while the same text shortened by hand to 30 is written as its first 20.
    for (const Field &field : fields)
        if (isEdited(field.line.column, texts))
            values[field.line.column] = field.line.edit->text().left(field.limit);
    return values;
}

QStringList ClientFormFields::shortenedFields() const
{
    const QVariantMap texts = formTexts();
    QStringList shortened;
    for (const Field &field : fields) {
        const QString text = field.line.edit->text();
        if (isEdited(field.line.column, texts) && text.size() > field.limit)
            shortened << QCoreApplication::translate(
                "patientPersonalInfo", "%1: %2 characters, the first %3 kept")
                             .arg(field.line.label->text())
                             .arg(text.size())
                             .arg(field.limit);
    }
    return shortened;
}
