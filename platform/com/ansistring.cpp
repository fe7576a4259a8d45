#include "platform/com/ansistring.h"

#include <QTextCodec>

#include "platform/com/comerror.h"

namespace com
{

namespace
{

QTextCodec &ansiCodec()
{
    static QTextCodec *codec = QTextCodec::codecForName(ansiCodePage);
    if (!codec)
        throw Error(std::string("code page ") + ansiCodePage + " is not available");
    return *codec;
}

bool convertedCleanly(const QTextCodec::ConverterState &state)
{
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// The code page has no character beyond the basic plane; the codec would hold
// back a lone surrogate at the end instead of counting it.
bool hasSurrogate(const QString &text)
{
    for (const QChar character : text) {
        if (character.isSurrogate())
            return true;
    }
    return false;
}

} // namespace

std::string toAnsi(const QString &text)
{
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QByteArray bytes = ansiCodec().fromUnicode(text.constData(), text.size(), &state);
    if (!convertedCleanly(state) || hasSurrogate(text))
        throw Error("text has a character without a code in " + std::string(ansiCodePage));
    return bytes.toStdString();
}

QString fromAnsi(const std::string &text)
{
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QString converted = ansiCodec().toUnicode(text.data(), int(text.size()), &state);
    if (!convertedCleanly(state))
        throw Error("text has a byte without a character in " + std::string(ansiCodePage));
    return converted;
}

} // namespace com
