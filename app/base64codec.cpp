/*
 * Turns text into Base64 through its Latin-1 bytes, and Base64 back into text.
 */
#include "app/base64codec.h"

#include <QByteArray>

QString Base64Codec::encode(const QString &text) const
{
    return QString::fromLatin1(text.toLatin1().toBase64());
}

QString Base64Codec::decode(const QString &base64) const
{
    // fromBase64 skips characters outside the alphabet.
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    const int end = bytes.indexOf('\0');
    // Without a zero byte indexOf gives -1, and all bytes are kept.
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}
