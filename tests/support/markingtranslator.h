#ifndef TESTS_SUPPORT_MARKINGTRANSLATOR_H
#define TESTS_SUPPORT_MARKINGTRANSLATOR_H

#include <QByteArray>
#include <QTranslator>

// Stands for a translation file that holds a context's texts where lupdate
// files them: each text of that context comes back as "de: " and its English
// text, any other context is left untranslated.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context)
        : context(context)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *asked, const char *sourceText, const char *, int) const override
    {
        if (context != asked)
            return QString();
        return QString("de: ") + sourceText;
    }

private:
    QByteArray context;
};

#endif
